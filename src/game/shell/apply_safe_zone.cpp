/*
 * Turns the screen's safe area into anchors for the object's rectangle when the component is
 * created.
 */
#include "game/shell/apply_safe_zone.h"

#include "engine/core/host.h"
#include "engine/scene/rect_transform.h"

namespace game {

ENGINE_COMPONENT(ApplySafeZone);

void ApplySafeZone::Describe(engine::Type<ApplySafeZone>& type) {
    type.Field("moveOnlyByX", &ApplySafeZone::moveOnlyByX);
}

void ApplySafeZone::OnCreate() {
    const engine::Rect& safe = engine::Screen::safeArea;
    const engine::Vec2 perPixel{1 / engine::Screen::size.x, 1 / engine::Screen::size.y};
    // Anchors are shares of the parent: on a screen 1000 pixels wide, a safe left edge at 50
    // becomes 0.05.
    engine::Rect anchors{safe.min * perPixel, safe.max * perPixel};
    if (moveOnlyByX) {
        anchors.min.y = 0;
        anchors.max.y = 1;
    }
    Owner().Get<engine::RectTransform>()->SetAnchors(anchors);
}

}  // namespace game
