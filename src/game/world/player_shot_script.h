#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/state/ids.h"

namespace engine {
class Body;
class ParticleSystem;
class Sprite;
class TrailRenderer;
}  // namespace engine

namespace game {

class BaseMoveScript;
class BaseWeaponScript;
class HealthScript;

/// What a cat's projectile does to whatever it meets; also the bomb or mine that a killed pig leaves behind.
/// Its object needs a collider, and a sprite to tell it when it leaves the view.
class PlayerShotScript : public engine::Component {
public:
    static void Describe(engine::Type<PlayerShotScript>& type);

    /// Arms it, once its public fields and its layer are set. A bomb or mine has no `wep`.
    void InitShot(BaseWeaponScript* wep);
    /// Splashes the pigs around it, except the one that was hit directly, which may be null.
    void DetonateBomb(const HealthScript* directHitHp);
    void DespawnSelf();

    BaseMoveScript* MoveScript() const { return moveScript; }

    float damage = 1;
    float extraDamage = 0;
    bool crit = false;
    bool isBreakThrough = false;
    bool isStun = false;

private:
    void OnCreate() override;
    void OnEnable() override { spent = false; }
    void OnDisable() override { CancelAll(); }
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnVisible() override;
    void OnInvisible() override;

    /// The object that came from the pool.
    engine::Object& Root() const { return IsMoveScriptInParent ? *Owner().Parent() : Owner(); }
    bool IsBomb() const { return weapon == WeaponId::kPigBomb || weapon == WeaponId::kPigMine; }
    bool IsTesla() const { return weapon == WeaponId::kTesla; }

    void Hit(engine::Collider& target);
    void PlayHitSfx() const;
    void DecreaseBreakThroughCount();
    void Splash(const HealthScript* directHitHp) const;
    /// Stops and hides it, and leaves its trails `linger` seconds to fade.
    void End(float linger);
    void ReportRemoved();
    void DespawnIn(float seconds);
    bool MineMayComeBack() const;
    void EnableColliderWithDelay();
    void SetTrailsOn(bool on);
    void SetSpritesShown(bool shown);

    int weapon = WeaponId::kCannon;
    /// Seconds that it survives out of view.
    float lifeTime = 3;
    /// It ignores contacts and the edges of the view.
    bool isPlayerRocket = false;
    /// The mover, the body and the sprites belong to the parent object.
    bool IsMoveScriptInParent = false;
    /// It keeps its nose along its body's velocity.
    bool facesItsFlight = false;
    /// Whom a bomb splashes: the first if it is on the layer PlayerMine, otherwise the second.
    engine::LayerMask splashDmgLayerEnemy, splashDmgLayerAlly;
    /// Each is empty, or has one for plain shots and one for critical ones.
    std::vector<engine::Ref<engine::TrailRenderer>> trail;
    std::vector<engine::Ref<engine::ParticleSystem>> particle;

    std::vector<engine::Ref<engine::Sprite>> projectileSprites;
    engine::Ref<engine::Collider> mCollider;
    engine::Ref<engine::Body> rigidBody;
    engine::Ref<BaseMoveScript> moveScript;
    engine::Ref<BaseWeaponScript> weaponScript;
    engine::Ref<engine::Object> breakThroughTrail, stunTrail;

    int breakThroughCount = 0;
    /// It has done its damage, and only waits to go.
    bool spent = false;
    bool inView = false;
    bool shotRemovedCalled = false;
};

}  // namespace game
