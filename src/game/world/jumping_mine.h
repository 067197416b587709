#pragma once

#include "engine/scene/component.h"

namespace game {

/// A loose mine: it leaps out of the sea, floats for a while and sinks. A cat's shot sets it off.
class JumpingMine final : public engine::Component {
public:
    static void Describe(engine::Type<JumpingMine>& type);

private:
    void OnEnable() override;
    void OnDisable() override { CancelAll(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void EnableFloatingCollider();
    void StartDrowning();

    float jumpForce = 10;
    float timeToDrown = 10;  // seconds
    /// Without one it only leaps.
    engine::Ref<engine::Collider> floatCollider;
};

}  // namespace game
