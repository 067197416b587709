#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Clips everything below its object, and the touches on it, to the object's rectangle.
class Mask : public Component {};

}  // namespace engine
