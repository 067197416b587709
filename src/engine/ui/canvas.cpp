/*
 * Sizes a canvas in its own units and scales it to cover the screen or the camera's view. While
 * enabled, it is listed in the shared layouts.
 */
#include "engine/ui/canvas.h"

#include "engine/core/host.h"
#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/layouts.h"

namespace engine {

ENGINE_COMPONENT(Canvas);

void Read(const Attribute& source, Canvas::Space& space) {
    // The names must stay in the order of the enum, since the index of the choice is cast to it.
    space = static_cast<Canvas::Space>(source.Choice({"screen", "camera", "world"}));
}

void Canvas::Describe(Type<Canvas>& type) {
    type.Extends<SortingGroup>();
    type.Field("space", &Canvas::space);
}

float Canvas::ScaleFactor() const {
    // The smaller ratio wins, so a canvas is never smaller than the reference: 1920 by 1440 pixels
    // give 0.75 and a canvas of 2560 by 1920.
    return std::min(Screen::size.x / kReferenceSize.x, Screen::size.y / kReferenceSize.y);
}

void Canvas::Fit() {
    if (!Owner().Frame()) Owner().Add<RectTransform>();
    const Rect screen{{}, Screen::size};
    if (space == Space::World || screen.Empty()) return;

    const Vec2 size = Screen::size / ScaleFactor();
    Owner().Frame()->SetSizeDelta(size);

    // Without a main camera the size is set, but the pose stays as it was.
    if (space == Space::Camera && !Camera::Main()) return;
    const Rect covered = space == Space::Screen ? screen : Camera::Main()->View();
    const float scale = covered.Size().y / size.y;
    // Setting a pose, even the same one, makes every matrix below it stale.
    if (Owner().LocalScale() != Vec2{scale, scale}) Owner().SetLocalScale(scale);
    if (Owner().Position() != covered.Center()) Owner().SetPosition(covered.Center());
}

void Canvas::OnEnable() {
    Layouts::Get().canvases.push_back(this);
    Fit();
}

void Canvas::OnDisable() { std::erase(Layouts::Get().canvases, this); }

}  // namespace engine
