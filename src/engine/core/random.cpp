/*
 * Derives integers, fractions and points from one 64-bit state, which each draw moves on, so the
 * order of calls decides later results.
 */
#include "engine/core/random.h"

#include <bit>
#include <cstdlib>

namespace engine {

RandomStream::RandomStream(uint64_t seed) {
    Next();
    state += seed;
    Next();
}

uint32_t RandomStream::Next() {
    const uint64_t old = std::exchange(state, state * 6364136223846793005u + 1442695040888963407u);
    return std::rotr(static_cast<uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

int RandomStream::Range(int min, int max) {
    const int64_t span = int64_t{max} - min;
    // The high half of draw times span stays below the span: a draw of 2^31 over 10 gives 5.
    const auto step = static_cast<int64_t>(Next() * static_cast<uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? min - step : min + step);
}

float RandomStream::Range(float min, float max) {
    const float value = Lerp(min, max, Value());
    return min <= max ? std::clamp(value, min, max) : std::clamp(value, max, min);
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, so the largest draw gives 1.
    constexpr float kLargest24Bits = 0xffffff;
    return static_cast<float>(Next() >> 8) / kLargest24Bits;
}

Vec2 RandomStream::InsideUnitCircle() {
    const Vec2 direction = Vec2::FromAngle(Range(0.f, 360.f));
    // Without the square root the points would crowd the centre.
    return direction * std::sqrt(Value());
}

RandomStream& Random() {
    static RandomStream stream;
    return stream;
}

}  // namespace engine
