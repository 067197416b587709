#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Moves its object by velocity, gravity and forces, and owns the colliders at and below it. Code may move the
/// object too, at any time. Switching the body or its object off brings it to rest.
class Body final : public Component {
public:
    static void Describe(Type<Body>& type);

    /// A body that is not simulated stands still, and its colliders touch nothing. It is the component's own switch.
    bool Simulated() const { return Enabled(); }
    void SetSimulated(bool value) { SetEnabled(value); }

    /// A kinematic body heeds only its velocity. Becoming one brings it to rest.
    void SetKinematic(bool value);

    /// Acts as if for one `Time::PhysicsStep()`, the next time the body moves.
    void AddForce(Vec2 newtons) { force += newtons; }

    Vec2 velocity;
    float angularVelocity = 0;  // degrees a second, anticlockwise as seen
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;  // the share of speed lost in a second, roughly
    bool fixedAngle = false;

private:
    friend class Dynamics;

    void OnFilled() override;
    void OnEnable() override;
    void OnDisable() override;

    void ApplyForce();
    void Rest();

    Vec2 force;
    bool kinematic = false;
};

}  // namespace engine
