/*
 * Carries a pig round a circle whose centre drifts with it. Each late update moves the centre,
 * advances the angle, then places the pig from both, so the swing itself never accumulates in the
 * pig's position.
 */
#include "game/world/circle_move_modifier.h"

namespace game {

ENGINE_COMPONENT(CircleMoveModifier);

void CircleMoveModifier::Describe(engine::Type<CircleMoveModifier>& type) {
    type.Extends<DriftingMoveModifier>();
    type.Field("radius", &CircleMoveModifier::radius);
    type.Field("rotationSpeed", &CircleMoveModifier::rotationSpeed);
    type.Field("clockWise", &CircleMoveModifier::clockWise);
}

// ResumeMovement subtracts this to recover the centre's x. With radius 1 and argument pi/2 it
// gives 1 clockwise and -1 otherwise.
float CircleMoveModifier::SwingX() const { return (clockWise ? radius : -radius) * std::sin(argument); }

void CircleMoveModifier::OnLateUpdate() {
    if (!Moving()) return;
    center -= pig->Right() * currentSpeed * engine::Time::Delta();
    argument += rotationSpeed * engine::Time::Delta();
    pig->SetPosition(center + engine::Vec2{SwingX(), radius * std::cos(argument)});
}

}  // namespace game
