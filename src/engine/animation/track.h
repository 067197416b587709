#pragma once

#include <array>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/markup.h"

namespace engine {

/// The values that one property takes over time, written as in "0, 0.2: 1.5 OutBack, 1". A key's easing shapes the
/// way to it. Keys without a time are spread evenly between their neighbours.
class Track {
public:
    enum class Kind { Number, Vector, Color, Flag, Picture };

    /// The keys run from `start` to `end` seconds.
    Track(const Attribute& source, float start, float end, Ease ease);

    Kind ValueKind() const { return kind; }
    /// One of the value's numbers: x or y, a colour channel, a flag as 0 or 1, or a picture's number.
    float Sample(float time, int part) const;

private:
    struct Key {
        float time;
        std::array<float, 4> parts;
        Ease ease;
    };

    void ReadKey(Attribute text, Ease ease);
    void SpreadTimes(float start, float end);

    Kind kind = Kind::Number;
    std::vector<Key> keys;
};

}  // namespace engine
