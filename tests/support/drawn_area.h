#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/geometry.h"

/// What an object and everything active under it draws, on the screen.
inline engine::Rect DrawnArea(const engine::Object& object) {
    const auto join = [](engine::Rect a, engine::Rect b) { return a.Empty() ? b : b.Empty() ? a : a.Union(b); };
    engine::Rect area = object.Get<engine::Drawable>() ? engine::ScreenAreaOf(object) : engine::Rect{};
    for (const engine::Object* child : object.Children())
        if (child->Active()) area = join(area, DrawnArea(*child));
    return area;
}
