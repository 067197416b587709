/*
 * Refits the canvas with match 0 when the aspect ratio is below 1.7: 4:3 (about 1.33) qualifies,
 * 16:9 (about 1.78) does not.
 */
#include "game/shell/handle_canvas_scaling_script.h"

#include "engine/core/host.h"
#include "engine/ui/canvas.h"

namespace game {

ENGINE_COMPONENT(HandleCanvasScalingScript);

void HandleCanvasScalingScript::OnCreate() {
    constexpr float kNarrowestWideScreen = 1.7f;
    if (engine::Screen::Aspect() >= kNarrowestWideScreen) return;
    engine::Canvas* canvas = Owner().Get<engine::Canvas>();
    canvas->match = 0;
    canvas->Fit();
}

}  // namespace game
