#pragma once

#include "engine/core/markup.h"
#include "engine/core/random.h"

namespace engine {

/// A number that is rolled anew each time it is used.
struct Range {
    constexpr Range(float value = 0) : min(value), max(value) {}
    constexpr Range(float min, float max) : min(min), max(max) {}

    float Roll(RandomStream& random) const { return min == max ? min : random.Range(min, max); }

    float min, max;
};

/// Reads "2..5", or one number.
inline void Read(const Attribute& source, Range& range) {
    const auto number = [&](std::string text) { return Attribute{source.name, std::move(text), source.where}.Float(); };
    const size_t dots = source.value.find("..");
    range = dots == std::string::npos
                ? Range(source.Float())
                : Range(number(source.value.substr(0, dots)), number(source.value.substr(dots + 2)));
}

}  // namespace engine
