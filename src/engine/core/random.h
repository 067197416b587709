#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace engine {

/// A stream of random numbers (PCG32). One seed gives the same stream on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1);

    uint32_t Next();
    /// Excludes `max`; gives `min` when the two are equal. With `max` below `min` it counts down from `min`.
    int Range(int min, int max);
    /// Includes `max`, and never strays past either end.
    float Range(float min, float max);
    /// 0 to 1, both included.
    float Value();
    Vec2 InsideUnitCircle();

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List&& list) {
        return std::data(list)[Range(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)); i > 1; --i) std::swap(list[i - 1], list[Range(0, i)]);
    }

private:
    uint64_t state = 0;
};

/// The stream that the game's rules roll on. Seed it by assigning a new one.
RandomStream& Random();

}  // namespace engine
