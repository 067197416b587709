#pragma once

#include "game/world/weapon_script.h"

namespace game {

/// Fires aimed bursts, with a bullet every `shootingRate` seconds. A whole burst deals the owner's damage.
class MachineGunScript final : public WeaponScript {
public:
    static void Describe(engine::Type<MachineGunScript>& type);

    void ResetWeapon(BaseEnemyScript* enemy, int i, bool ally) override;
    void CancelAutoAttack() override;
    void SetDamage(float value) override;
    bool CanAttack() const override { return !attacking && !isAttackInCooldown; }

private:
    void Attack() override;
    void HandleAim() override;
    void Shoot();
    void StopAttacking();
    void Cool(float seconds);
    void ResetAttackCooldown() { isAttackInCooldown = false; }

    float shootingTime = 1, cooldownBetweenAttacks = 1;  // seconds
    /// How far above and below the muzzle a bullet may start.
    float yMin = 0, yMax = 0;

    bool attacking = false, isAttackInCooldown = false;
    engine::Ref<engine::Object> shootingEffect;
};

}  // namespace game
