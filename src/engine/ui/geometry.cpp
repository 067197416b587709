/*
 * Converts between an object's own space and screen pixels, and measures what an object covers.
 * The conversions pass through world space and ask `CameraOf` whether a camera stands between
 * world and pixels.
 */
#include "engine/ui/geometry.h"

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/rect_transform.h"

namespace engine {
namespace {

/// Null where world positions are pixels already.
const Camera* CameraOf(const Object& object) {
    // The walk starts at the object itself, so an on-screen group on it or anywhere above it
    // settles the matter.
    for (const Object* above = &object; above; above = above->Parent())
        if (const auto* group = above->Get<SortingGroup>(); group && group->OnScreen()) return nullptr;
    return Camera::Main();
}

}  // namespace

Rect AreaOf(const Object& object) {
    const Rect area = object.Frame() ? object.Frame()->Area() : Rect{};
    // The drawable is asked only when the rectangle is empty; with neither, the result is that
    // empty rectangle.
    const Drawable* drawable = area.Empty() ? object.Get<Drawable>() : nullptr;
    return drawable ? drawable->Bounds() : area;
}

Vec2 LocalToScreen(const Object& object, Vec2 localPoint) {
    const Camera* camera = CameraOf(object);
    return camera ? camera->WorldToScreen(object.ToWorld(localPoint)) : object.ToWorld(localPoint);
}

Vec2 ScreenToLocal(const Object& object, Vec2 pixel) {
    const Camera* camera = CameraOf(object);
    return object.ToLocal(camera ? camera->ScreenToWorld(pixel) : pixel);
}

Rect ScreenAreaOf(const Object& object) {
    const Rect area = object.WorldMatrix().Bounds(AreaOf(object));
    const Camera* camera = CameraOf(object);
    return camera ? Rect{camera->WorldToScreen(area.min), camera->WorldToScreen(area.max)} : area;
}

}  // namespace engine
