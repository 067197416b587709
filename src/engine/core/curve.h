#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

struct Attribute;

/// A smooth line through keys that never overshoots them, and holds its end values outside them.
class Curve {
public:
    struct Key {
        float time, value;
    };

    /// Keys come in rising time. Without any, the curve is 0.
    explicit Curve(std::vector<Key> keys = {}) : keys(std::move(keys)) {}

    float operator()(float time) const;

private:
    float SlopeAt(size_t key) const;

    std::vector<Key> keys;
};

/// Reads "0 0, 0.5 -1, 1 0": pairs of time and value.
void Read(const Attribute& source, Curve& curve);

}  // namespace engine
