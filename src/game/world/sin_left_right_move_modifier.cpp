/*
 * Sets a pig's x to a centre drifting left plus a sine swing, and leaves its y alone.
 */
#include "game/world/sin_left_right_move_modifier.h"

namespace game {

ENGINE_COMPONENT(SinLeftRightMoveModifier);

void SinLeftRightMoveModifier::Describe(engine::Type<SinLeftRightMoveModifier>& type) {
    type.Extends<DriftingMoveModifier>();
    type.Field("amplitudeX", &SinLeftRightMoveModifier::amplitudeX);
    type.Field("speedX", &SinLeftRightMoveModifier::speedX);
}

float SinLeftRightMoveModifier::SwingX() const { return amplitudeX * std::sin(argument); }

void SinLeftRightMoveModifier::OnLateUpdate() {
    if (!Moving()) return;
    // The drift is kept apart from the swing, so the sway doesn't add up from frame to frame.
    center.x -= currentSpeed * engine::Time::Delta();
    argument += speedX * engine::Time::Delta();
    pig->SetPosition({center.x + SwingX(), pig->Position().y});
}

}  // namespace game
