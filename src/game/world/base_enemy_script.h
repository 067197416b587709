#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/battle/i_mortal.h"
#include "game/state/ids.h"

namespace engine {
class Animator;
}

namespace game {

class HealthScript;
class MoveEnemyScript;
class WeaponRocketLauncherScript;
class WeaponScript;

/// What pigs and bosses share: health, weapons, a shield and the bookkeeping of death.
class BaseEnemyScript : public engine::Component, public IMortal {
public:
    static void Describe(engine::Type<BaseEnemyScript>& type);

    virtual void PlayShootAnimation(int weaponIdx);
    void Heal(int hp);
    void BlinkOnTakeDamage() override;
    void HpChanged() override {}
    void Stun() override {}
    void Die() override;

    /// A pig's shield drops by itself after a second.
    virtual void ActivateShield();
    virtual void DeactiveteShield();

    /// The player sails a boat, so flying pigs lower their guns.
    inline static bool aimDown = false;

    /// The spawner sets these before the pig is reset. A crash uses `CollideDmg` up.
    int HP = 0, Dmg = 0, CollideDmg = 0;
    /// The launcher fires volleys.
    bool isBunchOfRockets = false;

    int ExposedWeaponType = Exposure::kWater;
    int score = 1;
    bool IsOnCamera = false;
    bool Dead = false;
    /// Killed by anything but a plain crash.
    bool KilledByShot = false;
    int KilledByWeapon = WeaponId::kCrash;

    engine::Ref<HealthScript> hpScript;
    /// May be null.
    engine::Ref<MoveEnemyScript> moveScript;

protected:
    void OnCreate() override { Init(); }
    virtual void Init();

    /// Fills the health up to `HP`.
    void ArmHealth();
    /// Its weapons fire nothing more until they are reset.
    void HoldFire();
    /// The bubble, its collider and its effect, without a sound.
    void SetShieldRaised(bool raised);

    engine::Ref<engine::Animator> animator;
    /// Each of these may be missing.
    engine::Ref<engine::Collider> shieldCollider, bodyCollider;
    std::vector<engine::Ref<WeaponScript>> weapons;
    engine::Ref<WeaponRocketLauncherScript> mRocketLauncher;
};

}  // namespace game
