#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace game {

class BaseEnemyScript;
class EnemyShotScript;
class PlayerScript;

/// A weapon of a pig or a boss. It fires along its object's x axis, every `shootingRate` seconds.
class WeaponScript : public engine::Component {
public:
    static void Describe(engine::Type<WeaponScript>& type);

    /// Starts it, or starts it over, after a random first reload. `enemy` is null for a weapon that nobody holds.
    virtual void ResetWeapon(BaseEnemyScript* enemy, int i, bool ally);
    virtual void ResetWeaponWithExactReload(BaseEnemyScript* enemy, int i, float startReload);
    /// It fires nothing more until it is reset.
    virtual void CancelAutoAttack() { Cancel("TryAttack"); }

    /// For each projectile.
    float Damage() const { return damage; }
    /// Takes the owner's damage.
    virtual void SetDamage(float value) { damage = value; }
    virtual bool CanAttack() const { return canAttack; }

protected:
    void OnCreate() override { defaultShootRotation = startRotation = Owner().LocalRotation(); }

    virtual void TryAttack();
    virtual void Attack();
    virtual void HandleAim();

    /// Turns it the way that side fires.
    void TakeSide(bool ally);
    void CacheTarget();
    float RollFirstReload() const;
    void StartReload();
    /// An armed projectile, facing as the weapon does; null when the pool has none.
    EnemyShotScript* SpawnShot(engine::Vec2 offset = {});
    void PlayShotAudio() const;
    void PlayShootAnimation() const;

    engine::Template bulletTemplate;
    engine::Vec2 bulletScale{1, 1};
    float shootingRate = 5;  // seconds
    float damage = 0;

    engine::Ref<BaseEnemyScript> mEnemy;
    engine::Ref<PlayerScript> cachedTargetPlayer;
    engine::Rotation startRotation;
    int idx = 0;
    bool isAlly = false;
    bool canAttack = true;

private:
    void SetCanAttack() { canAttack = true; }
    bool SparesBeginner() const;
    void Launch(EnemyShotScript& shot) const;

    /// Chooses the sound, the aim and the flight: see the table in the source.
    int WeaponType = 4;
    int critChance = 10;
    engine::Rotation defaultShootRotation;
};

}  // namespace game
