#pragma once

#include "game/world/base_movement_modifier.h"

namespace game {

/// Swings its pig about a centre, which drifts on at the pig's speed.
class DriftingMoveModifier : public BaseMovementModifier {
public:
    static void Describe(engine::Type<DriftingMoveModifier>& type) { type.Extends<BaseMovementModifier>(); }

    void SetUp() override;
    /// The swing goes on from wherever the pig now is.
    void ResumeMovement() override;
    /// Takes effect at the next resume or reset.
    void AddSpeed(float amount) override { xSpeed += amount; }
    void ResetSpeed() override { currentSpeed = xSpeed; }

protected:
    /// How far to the right of the centre the pig is at this argument.
    virtual float SwingX() const = 0;

    engine::Vec2 center;
    float currentSpeed = 0;
};

}  // namespace game
