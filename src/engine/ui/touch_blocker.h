#pragma once

#include "engine/core/math.h"

namespace engine {

/// A component that keeps touches from whatever is behind it. They go to the nearest handlers at or above its object.
class TouchBlocker {
public:
    virtual bool Blocks(Vec2 localPoint) const = 0;

protected:
    ~TouchBlocker() = default;
};

}  // namespace engine
