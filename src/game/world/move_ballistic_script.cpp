/*
 * Flies a shot along an arc in two stages. `Launch` works out speeds and turning rate from
 * distance and angle, and `OnUpdate` then moves and turns the shot each frame until it is stopped
 * or disabled.
 */
#include "game/world/move_ballistic_script.h"

namespace game {

using namespace engine;

void MoveBallisticScript::Describe(Type<MoveBallisticScript>& type) {
    type.Extends<MoveProjectileScript>();
    type.Field("firingAngle", &MoveBallisticScript::firingAngle);
    type.Field("gravity", &MoveBallisticScript::gravity);
}

float MoveBallisticScript::Facing() const { return Owner().Up().y < 0 ? -1.f : 1.f; }

void MoveBallisticScript::Launch(float distance, float bend, float maxForwardSpeed) {
    constexpr float kMinDistance = 3;
    /// Nearer to straight up, no speed would carry the shot far enough.
    constexpr float kMaxFiringAngle = 80;

    distance = std::max(distance, kMinDistance);
    const float angle = std::min(firingAngle, kMaxFiringAngle);
    // This is the range formula for level ground, so the angle must be above 0. For distance 10,
    // 45 degrees and gravity 9.8, the speed is about 9.9, or 7 along each axis.
    const float launchSpeed = std::sqrt(distance * gravity / std::sin(2 * angle * kRadiansPerDegree));
    const Vec2 velocity = Vec2::FromAngle(angle) * launchSpeed;
    Vx = std::min(velocity.x, maxForwardSpeed);
    Vy = velocity.y;
    side = bend * Facing();
    // The shot turns through twice its firing angle in the time it takes to cover the distance: 90
    // degrees at 45.
    rotationSpeed = 2 * angle / (distance / Vx);
    elapsedTime = 0;
    isStopped = false;
    launched = true;
}

void MoveBallisticScript::OnUpdate() {
    if (!launched || isStopped) return;
    const Vec2 velocity{Vx, (Vy - gravity * elapsedTime) * side};
    Owner().Translate(Owner().WorldRotation().ToMatrix().Direction(velocity * Time::Delta()));
    Owner().SetLocalAngle(Owner().LocalAngle() - rotationSpeed * side * Time::Delta());
    elapsedTime += Time::Delta();
}

}  // namespace game
