#pragma once

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace engine {

/// The clock of an animation that names none. Rectangles make up the menus, which must move while the game is paused.
inline Clock UsualClock(const Object& object) { return object.Frame() ? Clock::Real : Clock::Game; }

}  // namespace engine
