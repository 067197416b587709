#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {
class Object;
}

namespace pilot {

/// Whether a touch on the middle of the object would get to it: it is on the screen and nothing is in the way.
bool Reachable(const engine::Object& object);

/// The middle of the active object whose path ends so, in pixels. Throws if there is none.
engine::Vec2 PlaceOf(std::string_view path);
/// The same for the first such object that is reachable. Throws with what is in the way.
engine::Vec2 TouchPlaceOf(std::string_view path);

}  // namespace pilot
