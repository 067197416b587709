#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"

namespace engine {

struct Attribute;

/// A convex polygon, or a circle: one corner with a radius. A default one is empty and touches nothing.
struct Shape {
    static constexpr int kMostCorners = 8;

    static Shape Circle(Vec2 center, float radius) { return {{center}, 1, radius}; }
    static Shape Box(Vec2 size);

    bool Empty() const { return count == 0; }
    /// Empty if the matrix flattens it. A circle stays round, and grows with the longer axis.
    Shape Mapped(const Matrix& matrix) const;
    Rect Bounds() const;

    bool Touches(const Shape& other) const;
    /// How far a ray goes until it is inside. `direction` has length 1.
    std::optional<float> RayDistance(Vec2 origin, Vec2 direction) const;

    std::array<Vec2, kMostCorners> corners;  // anticlockwise
    int count = 0;
    float radius = 0;
};

/// A polygon, as in "0 0, 1 0, 0 1", either way round.
void Read(const Attribute& source, Shape& shape);

}  // namespace engine
