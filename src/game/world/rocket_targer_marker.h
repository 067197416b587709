#pragma once

#include "engine/scene/component.h"

namespace game {

/// Marks the point of a ship, boss or pig that rockets fly at.
class RocketTargerMarker : public engine::Component {};

}  // namespace game
