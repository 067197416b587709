#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Attribute;

/// Colours along 0-1, blended evenly. Without any it is white.
class Gradient {
public:
    Color operator()(float at) const;

    /// Reads "#fff, 0.2 #fc0, #f000". Stops without a position lie where they would if all were evenly spread.
    friend void Read(const Attribute& source, Gradient& gradient);

private:
    struct Stop {
        float at;
        Color color;
    };

    std::vector<Stop> stops;
};

}  // namespace engine
