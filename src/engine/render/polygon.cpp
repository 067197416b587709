/*
 * Cuts a quad down by one line at a time, blending position, texture coordinates and colour where
 * an edge crosses the line.
 */
#include "engine/render/polygon.h"

namespace engine {

Polygon::Polygon(const std::array<Vertex, 4>& quad) { std::ranges::copy(quad, corners.begin()); }

Rect Polygon::Bounds() const {
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : Corners()) bounds = bounds.Union({corner.position, corner.position});
    return bounds;
}

void Polygon::Transform(const Matrix& matrix) {
    for (size_t i = 0; i < count; ++i) corners[i].position = matrix * corners[i].position;
}

void Polygon::Cut(Vec2 point, Vec2 normal) {
    const auto depthOf = [&](const Vertex& corner) { return Dot(corner.position - point, normal); };
    // Corners on the line count as inside. A polygon already cut away also returns here, as it has
    // no corners to fail the test.
    if (std::ranges::all_of(Corners(), [&](const Vertex& corner) { return depthOf(corner) >= 0; })) return;

    const Polygon whole = *this;
    // A folded quad, as at a sharp bend of a line, could gain more corners than there is room for.
    const auto keep = [this](const Vertex& corner) {
        if (count < kMostCorners) corners[count++] = corner;
    };
    count = 0;
    for (size_t i = 0; i < whole.count; ++i) {
        const Vertex &from = whole.corners[i], &to = whole.corners[(i + 1) % whole.count];
        const float fromDepth = depthOf(from), toDepth = depthOf(to);
        if (fromDepth >= 0) keep(from);
        // Skips edges that stay on one side or touch the line with an end. A corner on the line is
        // kept in its own turn, so it is not doubled.
        if (fromDepth * toDepth >= 0) continue;
        // Depths of 3 and -1 cross at 0.75 of the way.
        const float t = fromDepth / (fromDepth - toDepth);
        keep({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
}

void Polygon::ClipTo(const Rect& area) {
    Cut(area.min, {1, 0});
    Cut(area.min, {0, 1});
    Cut(area.max, {-1, 0});
    Cut(area.max, {0, -1});
}

}  // namespace engine
