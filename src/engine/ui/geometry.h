#pragma once

#include "engine/core/math.h"

namespace engine {

class Object;

/// The room that an object takes in its own space: its rectangle or, where that has no extent, what it draws.
Rect AreaOf(const Object& object);

/// These hold for any object, on a screen canvas or in the world.
Vec2 LocalToScreen(const Object& object, Vec2 localPoint = {});
Vec2 ScreenToLocal(const Object& object, Vec2 pixel);
Rect ScreenAreaOf(const Object& object);

}  // namespace engine
