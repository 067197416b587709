/*
 * Starts the centre of the swing at the pig and, on a resume, shifts its x so that the swing goes
 * on without a sideways jump.
 */
#include "game/world/drifting_move_modifier.h"

namespace game {

void DriftingMoveModifier::SetUp() {
    BaseMovementModifier::SetUp();
    center = pig->Position();
    currentSpeed = xSpeed;
}

void DriftingMoveModifier::ResumeMovement() {
    BaseMovementModifier::ResumeMovement();
    center.x = pig->Position().x - SwingX();
    currentSpeed = xSpeed;
}

}  // namespace game
