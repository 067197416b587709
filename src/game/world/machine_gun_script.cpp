/*
 * Fires bursts on named timers. `Attack` starts the repeating `Shoot` and schedules
 * `StopAttacking`, which ends the burst and starts a cooldown through `Cool`. The flags
 * `attacking` and `isAttackInCooldown` together decide `CanAttack`, so a new burst has to wait for
 * both.
 */
#include "game/world/machine_gun_script.h"

#include "engine/core/random.h"
#include "game/shell/pools_manager.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/world/base_enemy_script.h"
#include "game/world/enemy_shot_script.h"
#include "game/world/move_projectile_script.h"

namespace game {
namespace {

constexpr float kBlindSweep = 15;  // degrees

}  // namespace

ENGINE_COMPONENT(MachineGunScript);

void MachineGunScript::Describe(engine::Type<MachineGunScript>& type) {
    type.Extends<WeaponScript>();
    type.Field("shootingTime", &MachineGunScript::shootingTime);
    type.Field("cooldownBetweenAttacks", &MachineGunScript::cooldownBetweenAttacks);
    type.Field("yMin", &MachineGunScript::yMin);
    type.Field("yMax", &MachineGunScript::yMax);
    type.Method("Shoot", &MachineGunScript::Shoot);
    type.Method("StopAttacking", &MachineGunScript::StopAttacking);
    type.Method("ResetAttackCooldown", &MachineGunScript::ResetAttackCooldown);
}

// The owner's damage is split over the bullets of a burst, with at least 1 for each. With a
// `shootingTime` of 1 and a `shootingRate` of 0.1 there are 10 bullets: 50 damage gives 5 each,
// but 5 damage gives 1 each, 10 in all.
void MachineGunScript::SetDamage(float value) { damage = std::max(1.f, value / (shootingTime / shootingRate)); }

void MachineGunScript::ResetWeapon(BaseEnemyScript* enemy, int i, bool ally) {
    TakeSide(ally);
    CacheTarget();
    const float firstReload = RollFirstReload();
    ResetWeaponWithExactReload(enemy, i, firstReload);
    // The same roll serves as reload and cooldown, so `CanAttack` stays false until the first
    // reload is over.
    Cool(firstReload);
}

void MachineGunScript::CancelAutoAttack() {
    WeaponScript::CancelAutoAttack();
    if (attacking) StopAttacking();
}

void MachineGunScript::Attack() {
    if (!CanAttack() || !Owner().Active()) return;
    WeaponScript::Attack();
    shootingEffect = PoolsManager::Spawn("EnemyMachineShot", Owner().Position(), Owner().WorldRotation());
    if (shootingEffect) shootingEffect->SetParent(&Owner());
    attacking = true;
    // Half a bullet's time is left over, so that rounding cannot add a bullet to the burst.
    Call("StopAttacking", shootingTime - shootingRate / 2);
    // At a rate of 0.1 and a time of 1, the repeats run from 0.1 to 0.9 and the stop comes at
    // 0.95. With the immediate shot below, that makes 10 bullets.
    Repeat("Shoot", shootingRate, shootingRate);
    Shoot();
}

void MachineGunScript::HandleAim() {
    if (cachedTargetPlayer) {
        WeaponScript::HandleAim();
        return;
    }
    const float sweep = engine::Random().Range(0.f, kBlindSweep);
    // The sweep starts from `startRotation`, not from the present angle, so successive rolls do
    // not add up. The sign depends on which side of height 0 the gun is.
    Owner().SetLocalRotation(startRotation * engine::Rotation{Owner().Position().y > 0 ? -sweep : sweep});
}

void MachineGunScript::Shoot() {
    EnemyShotScript* shot = SpawnShot({0, engine::Random().Range(yMin, yMax)});
    if (!shot) return;
    shot->MoveScript()->ResetSpeed();
    PlayShootAnimation();
    Singletons::Get<SfxManager>()->PlayMachineGunShot();
}

void MachineGunScript::StopAttacking() {
    Cancel("Shoot");
    // `CancelAutoAttack` can end a burst early; a stop left pending would then cut the next burst
    // short.
    Cancel("StopAttacking");
    attacking = false;
    Cool(cooldownBetweenAttacks);
    if (engine::Object* effect = std::exchange(shootingEffect, nullptr)) PoolsManager::Despawn(*effect);
}

void MachineGunScript::Cool(float seconds) {
    isAttackInCooldown = true;
    // An older pending reset would end the new cooldown too soon.
    Cancel("ResetAttackCooldown");
    Call("ResetAttackCooldown", seconds);
}

}  // namespace game
