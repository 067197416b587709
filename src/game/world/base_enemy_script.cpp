/*
 * Ties an enemy's health, weapons, animator and shield together for the enemies derived from it.
 * Init finds the components first, since ArmHealth and the shield methods work through them.
 * ArmHealth then switches the health on with HP as its amount, and Die ends the cycle by holding
 * fire and switching the health off.
 */
#include "game/world/base_enemy_script.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/world/health_script.h"
#include "game/world/move_enemy_script.h"
#include "game/world/weapon_rocket_launcher_script.h"

namespace game {
namespace {

constexpr float kShieldSeconds = 1;

}  // namespace

void BaseEnemyScript::Describe(engine::Type<BaseEnemyScript>& type) {
    type.Field("ExposedWeaponType", &BaseEnemyScript::ExposedWeaponType);
    type.Field("score", &BaseEnemyScript::score);
    type.Field("shieldCollider", &BaseEnemyScript::shieldCollider);
    type.Field("bodyCollider", &BaseEnemyScript::bodyCollider);
    type.Field("weapons", &BaseEnemyScript::weapons);
    type.Field("mRocketLauncher", &BaseEnemyScript::mRocketLauncher);
    type.Method("ActivateShield", &BaseEnemyScript::ActivateShield);
    type.Method("DeactiveteShield", &BaseEnemyScript::DeactiveteShield);
}

void BaseEnemyScript::Init() {
    animator = Owner().Get<engine::Animator>();
    hpScript = Owner().GetInChildren<HealthScript>();
    moveScript = Owner().Get<MoveEnemyScript>();
}

void BaseEnemyScript::ArmHealth() {
    hpScript->hp = static_cast<float>(HP);
    hpScript->SetEnabled(true);
    hpScript->ResetHPObject(*this, ExposedWeaponType);
}

void BaseEnemyScript::PlayShootAnimation(int /*weaponIdx*/) { animator->SetTrigger("shooting"); }

void BaseEnemyScript::BlinkOnTakeDamage() { animator->SetTrigger("damaged"); }

void BaseEnemyScript::Heal(int hp) {
    // Healing goes the way of damage with the sign turned: Heal(5) deals -5.
    hpScript->Damage(Owner().Position(), static_cast<float>(-hp), 0, WeaponId::kCrash, false, true);
}

void BaseEnemyScript::Die() {
    // A second call does nothing. An override has to test Dead before it calls this method,
    // because afterwards the flag is set.
    if (Dead) return;
    Dead = true;
    HoldFire();
    hpScript->SetEnabled(false);
}

void BaseEnemyScript::HoldFire() {
    for (WeaponScript* weapon : weapons) weapon->CancelAutoAttack();
    if (mRocketLauncher) mRocketLauncher->CancelAutoAttack();
}

void BaseEnemyScript::ActivateShield() {
    SetShieldRaised(true);
    Singletons::Get<SfxManager>()->PlayShieldOnSound();
    Call("DeactiveteShield", kShieldSeconds);
}

void BaseEnemyScript::DeactiveteShield() {
    SetShieldRaised(false);
    Singletons::Get<SfxManager>()->PlayShieldOffSound();
}

void BaseEnemyScript::SetShieldRaised(bool raised) {
    // A drop still pending from an earlier shield would cut the new one short. With the cancel, a
    // pig's shield raised at 0 s and again at 0.6 s stays up until 1.6 s.
    Cancel("DeactiveteShield");
    animator->SetBool("shield_active", raised);
    if (shieldCollider) shieldCollider->SetEnabled(raised);
    hpScript->isShieldActivated = raised;
}

}  // namespace game
