/*
 * Shifts its object each frame by the movement vector times the frame's time, unless it is
 * stopped.
 */
#include "game/world/base_move_script.h"

namespace game {

ENGINE_COMPONENT(BaseMoveScript);

void BaseMoveScript::Describe(engine::Type<BaseMoveScript>& type) {
    type.Field("speed", &BaseMoveScript::speed);
    type.Field("direction", &BaseMoveScript::direction);
}

void BaseMoveScript::ResetSpeed() {
    isStopped = false;
    currentSpeed = speed;
}

void BaseMoveScript::OnUpdate() {
    if (isStopped) return;
    // On an object turned by 180 degrees, the direction {-1, 0} leads right.
    Owner().Translate(Owner().WorldRotation().ToMatrix().Direction(MovementVector() * engine::Time::Delta()));
}

}  // namespace game
