/*
 * Evaluates a piecewise cubic through timed keys, and parses such keys from an attribute. A call
 * finds the two keys around the time and blends their values with the slopes from SlopeAt. Both
 * divide by the gap between key times, so Read refuses times that do not rise.
 */
#include "engine/core/curve.h"

#include "engine/core/markup.h"

namespace engine {

float Curve::operator()(float time) const {
    if (keys.empty()) return 0;
    const size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;

    const Key &from = keys[next - 1], &to = keys[next];
    const float span = to.time - from.time, t = (time - from.time) / span, u = 1 - t;
    const float bend = SlopeAt(next - 1) * u - SlopeAt(next) * t;
    // Keys (0, 1) and (1, 0) have slope -1 at both ends, so time 0.25 gives 1 - 0.15625 - 0.09375
    // = 0.75.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) + bend * span * t * u;
}

float Curve::SlopeAt(size_t key) const {
    const auto slopeAfter = [&](size_t i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    // An end key has a piece on one side only, which then counts for both.
    const float before = slopeAfter(key == 0 ? 0 : key - 1);
    const float after = slopeAfter(std::min(key, keys.size() - 2));
    // The harmonic mean keeps each piece between its two keys.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void Read(const Attribute& source, Curve& curve) {
    std::vector<Curve::Key> keys;
    for (const Attribute& item : source.Items()) {
        // Vector would accept a lone number and use it twice, so the count is checked first.
        if (item.Items().size() != 2) source.Fail("pairs of time and value are expected, as in \"0 1, 1 0\"");
        const auto [time, value] = item.Vector();
        if (!keys.empty() && time <= keys.back().time) source.Fail("the times must rise");
        keys.push_back({time, value});
    }
    curve = Curve(std::move(keys));
}

}  // namespace engine
