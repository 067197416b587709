/*
 * Sets a pig's height on a sine around the one found at SetUp.
 */
#include "game/world/sin_up_down_move_modifier.h"

namespace game {

ENGINE_COMPONENT(SinUpDownMoveModifier);

void SinUpDownMoveModifier::Describe(engine::Type<SinUpDownMoveModifier>& type) {
    type.Extends<BaseMovementModifier>();
    type.Field("amplitudeY", &SinUpDownMoveModifier::amplitudeY);
    type.Field("speedY", &SinUpDownMoveModifier::speedY);
}

void SinUpDownMoveModifier::SetUp() {
    BaseMovementModifier::SetUp();
    origY = pig->Position().y;
}

void SinUpDownMoveModifier::OnUpdate() {
    if (!Moving()) return;
    argument += engine::Time::Delta() * speedY;
    // Measured from origY, not the current y, or the offsets would pile up. A sine of 1 gives the
    // full amplitude.
    pig->SetPosition({pig->Position().x, origY + amplitudeY * std::sin(argument)});
}

}  // namespace game
