/*
 * Runs a boss from its entrance to the win. SetBalanceValues arms it and plays the entrance, which
 * leads to StartFight through a timer or, for a boss that sails in, through its screen checker.
 * StartFight resets the guns and gives the ship back its touch and auto attack. Die stops the boss
 * and starts a chain of delayed calls: the coin bursts, then the win animation. During the fight
 * the boss can also send a bomber, to which it keeps a reference.
 */
#include "game/world/boss_script.h"

#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/battle/gameplay_generator.h"
#include "game/battle/player_script.h"
#include "game/shell/pools_manager.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/world/camera_follow.h"
#include "game/world/camera_shake.h"
#include "game/world/enemy_script.h"
#include "game/world/game_hud_script.h"
#include "game/world/health_script.h"
#include "game/world/move_enemy_script.h"
#include "game/world/piastre_script.h"
#include "game/world/special_effects_helper.h"
#include "game/world/weapon_rocket_launcher_script.h"

namespace game {
namespace {

using engine::Random;

constexpr float kSailInSpeed = 2;
constexpr float kBomberMargin = 0.6f;  // beyond the view's right edge
constexpr float kRoarShake = 0.3f;

constexpr int kCoinBursts = 4, kFewestCoins = 2, kMostCoins = 3;
constexpr float kShortestBurstGap = 0.1f, kLongestBurstGap = 0.2f, kWinDelay = 1;  // seconds

}  // namespace

ENGINE_COMPONENT(BossScript);

void BossScript::Describe(engine::Type<BossScript>& type) {
    type.Extends<BaseEnemyScript>();
    type.Field("SpawnPos", &BossScript::SpawnPos);
    type.Field("AppearAnimationDuration", &BossScript::AppearAnimationDuration);
    type.Field("voice", &BossScript::voice);
    type.Field("spawnBomberHp", &BossScript::spawnBomberHp);
    type.Field("spawnBomberDmg", &BossScript::spawnBomberDmg);
    type.Field("spawnBomberCollideDmg", &BossScript::spawnBomberCollideDmg);
    type.Field("bomberMinSpawnHight", &BossScript::bomberMinSpawnHight);
    type.Field("bomberMaxSpawnHight", &BossScript::bomberMaxSpawnHight);
    type.Field("bomberMinSpeed", &BossScript::bomberMinSpeed);
    type.Field("bomberMaxSpeed", &BossScript::bomberMaxSpeed);
    type.Method("StartFight", &BossScript::StartFight);
    type.Method("SpawnCoinsBurst", &BossScript::SpawnCoinsBurst);
    type.Method("ShowWinAnimation", &BossScript::ShowWinAnimation);
    type.Method("OnDespawn", &BossScript::OnDespawn);
    type.Method("Roar", &BossScript::Roar);
    type.Method("Rumble", &BossScript::Rumble);
}

PlayerScript& BossScript::Ship() { return *SpecialEffectsHelper::generator->Player; }

void BossScript::SetBalanceValues(int hp, int dmg, int rocketDmg) {
    // ArmHealth reads HP, so it has to be set first. The shield is lowered through
    // SetShieldRaised, since DeactiveteShield would also play its sound.
    HP = hp;
    ArmHealth();
    SetShieldRaised(false);
    for (WeaponScript* weapon : weapons) weapon->SetDamage(static_cast<float>(dmg));
    if (mRocketLauncher) mRocketLauncher->SetDamage(static_cast<float>(rocketDmg));
    animator->SetTrigger("appear_on_screen");
    PlayAppearAnimation();
}

void BossScript::PlayAppearAnimation() {
    moveScript->SetSpeed(0);
    Call("StartFight", AppearAnimationDuration);
}

void BossScript::SailIn() { moveScript->SetSpeed(kSailInSpeed); }

void BossScript::DropAnchor() {
    moveScript->Stop(false);
    Ship().StopMovement();
}

void BossScript::StartFight() {
    // An ally or a stray shot may have finished it during its entrance.
    if (Dead) return;
    fightStarted = true;
    animator->SetBool("fighting", true);
    for (int i = 0; i < std::ssize(weapons); ++i) weapons[i]->ResetWeapon(this, i, false);
    // The boss's guns are reset even when the ship is already lost, but a dead ship gets no
    // controls back.
    if (Ship().Dead) return;
    Ship().EnableTouch(true);
    Ship().StartAutoAttack();
}

void BossScript::ActivateShield() {
    SetShieldRaised(true);
    Singletons::Get<SfxManager>()->PlayShieldOnSound();
}

void BossScript::PlayShootAnimation(int weaponIdx) {
    // The gun number is set before the trigger, so the animation that starts can pick by it.
    animator->SetInt("gun", weaponIdx);
    BaseEnemyScript::PlayShootAnimation(weaponIdx);
}

void BossScript::BlinkOnTakeDamage() {
    BaseEnemyScript::BlinkOnTakeDamage();
    Singletons::Get<SfxManager>()->PlayBossBulletHit();
}

void BossScript::HpChanged() { animator->SetFloat("wear", 1 - hpScript->HpPercent()); }

void BossScript::OnTriggerEnter(engine::Collider& other) {
    const bool intoPig = other.Tag() == "Pig";
    // A pig is struck on each contact, but the ship only while CollideDmg is left. The exchange
    // below sets that to 0, so the next contact passes without harm.
    if (!intoPig && (other.Tag() != "Player" || CollideDmg <= 0)) return;

    const engine::Vec2 position = Owner().Position();
    SpecialEffectsHelper::CrashHit(position);
    auto* health = other.Owner().Get<HealthScript>();
    if (!health) return;

    if (intoPig)
        health->Damage(position, std::numeric_limits<float>::max(), 0, WeaponId::kCrash, false, true);
    else
        health->Damage(position, static_cast<float>(std::exchange(CollideDmg, 0)), 0, WeaponId::kCannon, false, true);
}

// Once that pig has been back in its pool, it may be flying for someone else.
EnemyScript* BossScript::SpawnedBomber() const {
    // The boss sets no PatternScript on its bomber, while a spawner such as AllyPigSpawner does,
    // so a pig that has one now belongs to another.
    return spawnedBomber && !spawnedBomber->PatternScript ? spawnedBomber.Get() : nullptr;
}

void BossScript::SpawnBomber() {
    // The old bomber goes before the test, so a call on a dead boss still clears it away.
    KillSpawnedEnemies();
    if (Dead) return;

    const engine::Camera& camera = *engine::Camera::Main();
    // With a half height of 5 and an aspect of 1.6 the view is 16 wide: the edge lies 8 to the
    // right of the camera, and the bomber starts at 8.6.
    const float edge = camera.Owner().Position().x + CameraFollow::ViewWidth(camera.halfHeight) / 2;
    const float height = Random().Range(bomberMinSpawnHight, bomberMaxSpawnHight);
    EnemyScript* bomber = spawnedBomber = PoolsManager::Spawn<EnemyScript>("Bomber", {edge + kBomberMargin, height});
    if (!bomber) return;
    bomber->HP = spawnBomberHp;
    bomber->Dmg = spawnBomberDmg;
    bomber->CollideDmg = spawnBomberCollideDmg;
    bomber->SetSpeed(Random().Range(bomberMinSpeed, bomberMaxSpeed));
    bomber->ResetEnemy(false, false);
}

void BossScript::KillSpawnedEnemies() {
    if (EnemyScript* bomber = SpawnedBomber()) bomber->Die();
    spawnedBomber = nullptr;
}

void BossScript::Die() {
    if (Dead) return;
    BaseEnemyScript::Die();
    // Drops a pending StartFight. It has to come before SpawnCoinsBurst, or it would cancel the
    // calls that lead to the win.
    CancelAll();
    moveScript->Stop(false);
    bodyCollider->SetEnabled(false);
    if (hpScript->isShieldActivated) DeactiveteShield();
    animator->SetBool("killed_by_crash", true);
    Singletons::Get<SfxManager>()->PlayBossDeathAudio();
    SpawnCoinsBurst();
    KillSpawnedEnemies();
}

void BossScript::SpawnCoinsBurst() {
    for (int coins = Random().Range(kFewestCoins, kMostCoins + 1); coins > 0; --coins)
        PiastreScript::Throw(Owner().Position(), true);
    // A burst throws 2 or 3 coins, as Range leaves its upper bound out, and four bursts make 8 to
    // 12. The three gaps take 0.3 to 0.6 s in all, so the win comes 1.3 to 1.6 s after the death.
    if (++piastreBusrstsCounter < kCoinBursts)
        return Call("SpawnCoinsBurst", Random().Range(kShortestBurstGap, kLongestBurstGap));

    Singletons::Get<SpecialEffectsHelper>()->GameHud()->HideButtons();
    Call("ShowWinAnimation", kWinDelay);
}

void BossScript::ShowWinAnimation() { Ship().StartWinAnimation(); }

void BossScript::OnDespawn() {
    // CancelAll is called on the boss itself, so the weapons are told to stop separately.
    CancelAll();
    HoldFire();
}

void BossScript::Roar() {
    Singletons::Get<SfxManager>()->PlayBossAppear(voice);
    Rumble(kRoarShake);
}

void BossScript::Rumble(float strength) { SpecialEffectsHelper::CameraShaker->DoShake(strength); }

}  // namespace game
