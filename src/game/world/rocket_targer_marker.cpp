/*
 * Registers a component that has no fields or behaviour of its own.
 */
#include "game/world/rocket_targer_marker.h"

namespace game {

ENGINE_COMPONENT(RocketTargerMarker);

}  // namespace game
