#pragma once

#include "engine/core/math.h"

namespace engine {

class Object;

/// The frontmost object of any canvas that stops a touch at that pixel; null where the touch reaches the world.
Object* UiObjectAt(Vec2 pixel);
/// The object whose pointer handlers a touch at that pixel would press, or null.
Object* PressTargetAt(Vec2 pixel);

}  // namespace engine
