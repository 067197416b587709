/*
 * Draws a list of points as a solid ribbon or as a row of dots. Draw first turns the points into a
 * path whose progress runs from 0 to 1 by distance, and both styles take their widths and colours
 * from that progress.
 */
#include "engine/render/line_renderer.h"

namespace engine {
namespace {

/// Beyond this many, dots move apart instead.
constexpr float kMostDots = 1000;

}  // namespace

ENGINE_COMPONENT(LineRenderer);

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Extends<Drawable>();
    type.Field("points", &LineRenderer::points);
    type.Field("space", &LineRenderer::space);
    type.Field("dot", &LineRenderer::dot);
    type.Field("dotRim", &LineRenderer::dotRim);
    type.Field("dotSpacing", &LineRenderer::dotSpacing);
    type.Field("dotOffset", &LineRenderer::dotOffset);
    DescribeRibbon(type, &LineRenderer::style);
}

void LineRenderer::Draw(Painter& painter) {
    std::vector<RibbonPoint> path;
    float length = 0;
    for (const Vec2 point : points) {
        // Repeated points are skipped, so that each segment has a length and therefore a
        // direction.
        if (!path.empty() && point == path.back().position) continue;
        if (!path.empty()) length += Distance(path.back().position, point);
        path.push_back({point, length});
    }
    // This also covers lists with no point or just one, and guards the division below.
    if (!(length > 0)) return;
    // Distances of 0, 3 and 4 become 0, 0.75 and 1.
    for (RibbonPoint& point : path) point.progress /= length;

    Painter inSpace = space == Space::World ? painter.InWorld() : painter;
    if (dot)
        DrawDots(inSpace, path, length);
    else
        DrawRibbon(inSpace, path, style, 1, color);
}

Rect LineRenderer::Bounds() const {
    if (points.empty()) return {};
    Rect bounds{points.front(), points.front()};
    const float width = std::max(style.WidthAt(0), style.WidthAt(1));
    for (const Vec2 point : points) bounds = bounds.Union(Rect::Around(point, {width, width}));
    // World points are taken back into the object's own space, which is what Bounds promises.
    return space == Space::World ? Owner().WorldMatrix().Inverse().Bounds(bounds) : bounds;
}

void LineRenderer::DrawDots(const Painter& painter, std::span<const RibbonPoint> path, float length) const {
    // The step is a fraction of the whole line: a spacing of 0.2 on a length of 4 gives 0.05,
    // while on 400 it would give 0.0005 and is raised to 0.001.
    const float step = std::max(dotSpacing / length, 1 / kMostDots);
    // Only the fraction of the offset counts, so 2.25 starts a quarter step in. Progress then
    // carries over from segment to segment, which keeps the spacing even round corners.
    float progress = Wrap(dotOffset, 1) * step;
    for (size_t i = 1; i < path.size(); ++i) {
        const RibbonPoint &from = path[i - 1], &to = path[i];
        const Vec2 direction = (to.position - from.position).Normalized();
        for (; progress <= to.progress; progress += step) {
            const Vec2 along = direction * (style.WidthAt(progress) / dot.Bounds().Size().y);
            const Vec2 at = Lerp(from.position, to.position, InverseLerp(from.progress, to.progress, progress));
            Painter atDot = painter.Within({along, {-along.y, along.x}, at});
            const Color tint = style.ColorAt(progress) * color;
            if (dotRim) atDot.DrawPicture(dotRim, dotRim.Bounds(), Color{}.WithAlpha(tint.a), {});
            atDot.DrawPicture(dot, dot.Bounds(), tint, {.additive = style.additive});
        }
    }
}

}  // namespace engine
