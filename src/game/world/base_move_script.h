#pragma once

#include "engine/scene/component.h"

namespace game {

/// Carries its object in a straight line, along the object's own axes.
class BaseMoveScript : public engine::Component {
public:
    static void Describe(engine::Type<BaseMoveScript>& type);

    virtual void Stop() { isStopped = true; }
    virtual void ResumeMovement() { isStopped = false; }
    /// Moves again, at the base speed.
    virtual void ResetSpeed();
    /// Lasts until the next reset, and does not start a stopped mover.
    virtual void AddSpeed(float amount) { currentSpeed += amount; }
    /// Changes the base speed too.
    virtual void SetSpeed(float value) { speed = currentSpeed = value; }

    bool IsStopped() const { return isStopped; }
    /// The way it covers in a second when it is not stopped.
    engine::Vec2 MovementVector() const { return direction * currentSpeed; }

    float speed = 10;  // units a second
    engine::Vec2 direction{-1, 0};

protected:
    void OnCreate() override { currentSpeed = speed; }
    void OnUpdate() override;

    bool isStopped = false;
    float currentSpeed = 0;
};

}  // namespace game
