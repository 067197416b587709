#pragma once

#include <array>
#include <span>

#include "engine/core/math.h"

namespace engine {

struct Vertex {
    Vec2 position, uv;
    Color color;
};

/// A convex polygon that can be cut. Clips and fills are cut like this, and so never break a draw call.
class Polygon {
public:
    /// Four, and one more for each cut: two of a fill and four of a clip.
    static constexpr size_t kMostCorners = 10;

    explicit Polygon(const std::array<Vertex, 4>& quad);

    std::span<const Vertex> Corners() const { return {corners.data(), count}; }
    bool Empty() const { return count < 3; }
    Rect Bounds() const;

    void Transform(const Matrix& matrix);
    /// Keeps the side of the line through `point` that `normal` points to.
    void Cut(Vec2 point, Vec2 normal);
    void ClipTo(const Rect& area);

private:
    std::array<Vertex, kMostCorners> corners;
    size_t count = 4;
};

}  // namespace engine
