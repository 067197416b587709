#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Body;
class TrailRenderer;
}  // namespace engine

namespace game {

/// A coin. It jumps out of a wreck and floats for a while; a touch sends it flying to the ship.
class PiastreScript : public engine::Component {
public:
    static void Describe(engine::Type<PiastreScript>& type);

    /// Takes a coin from the pool and throws it from there.
    static void Throw(engine::Vec2 position, bool isFromBoss);
    /// Throws a coin that has just been spawned; a boss throws harder.
    void Reset(bool isFromBoss);
    void StartDrowning();
    /// Fades out and goes back to the pool.
    void SetInvisible();
    void DespawnSelf();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnVisible() override;
    void OnInvisible() override;

    void Float();
    void checkTouch(engine::Vec2 screenPosition);
    void Collect();
    void FlyToShip();

    engine::LayerMask touchMask;
    float waterLine = 0;  // the height about which it floats

    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<engine::Collider> mCollider;
    engine::Ref<engine::Body> mRigidbody2D;
    engine::Ref<engine::TrailRenderer> trail;

    bool buoyant = false, fading = false;
    engine::Vec2 startPos, interfaceCoinPosition;
    float moveToInterfaceTimer = 0;  // seconds of flight left
};

}  // namespace game
