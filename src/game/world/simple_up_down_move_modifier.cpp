/*
 * Moves a pig between two heights around the one it had at SetUp, turning at both ends.
 */
#include "game/world/simple_up_down_move_modifier.h"

namespace game {

ENGINE_COMPONENT(SimpleUpDownMoveModifier);

void SimpleUpDownMoveModifier::Describe(engine::Type<SimpleUpDownMoveModifier>& type) {
    type.Extends<BaseMovementModifier>();
    type.Field("amplitudeY", &SimpleUpDownMoveModifier::amplitudeY);
    type.Field("speedY", &SimpleUpDownMoveModifier::speedY);
    type.Field("yDirection", &SimpleUpDownMoveModifier::yDirection);
}

void SimpleUpDownMoveModifier::SetUp() {
    BaseMovementModifier::SetUp();
    origY = pig->Position().y;
    rising = yDirection;
}

void SimpleUpDownMoveModifier::OnUpdate() {
    if (!Moving()) return;
    // The clamp lands exactly on 0 or 1, so the equality tests below catch the turn.
    argument = engine::Clamp01(argument + engine::Time::Delta() * (rising ? speedY : -speedY));
    if (argument == 0 || argument == 1) rising = argument == 0;
    // With an amplitude of 2, an argument of 0.75 puts the pig 1 above origY.
    pig->SetPosition({pig->Position().x, origY + engine::Lerp(-amplitudeY, amplitudeY, argument)});
}

}  // namespace game
