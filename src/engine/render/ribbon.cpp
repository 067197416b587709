#include "engine/render/ribbon.h"

namespace engine {
namespace {

/// In widths. Keeps the tip of a sharp bend from shooting out.
constexpr float kLongestMitre = 2;

/// Across the ribbon: a clear edge, the two sides of the solid core, and the other clear edge.
using Section = std::array<Vertex, 4>;

/// The offset from a point to the left edge of a band that is two units wide.
Vec2 Mitre(std::span<const RibbonPoint> points, size_t index) {
    const Vec2 here = points[index].position;
    const Vec2 in = index > 0 ? (here - points[index - 1].position).Normalized() : Vec2{};
    const Vec2 out = index + 1 < points.size() ? (points[index + 1].position - here).Normalized() : Vec2{};
    const Vec2 along = (in + out).Normalized();
    const float narrowing = std::max({Dot(along, in), Dot(along, out), 1 / kLongestMitre});
    return Vec2{-along.y, along.x} / narrowing;
}

/// The edges fade over at least one `pixel`, which stands in for antialiasing.
Section SectionAt(Vec2 center, Vec2 mitre, float width, Color color, float softness, float pixel) {
    const float outer = (std::max(width, pixel) + pixel) / 2;
    const float inner = std::max(0.f, outer - pixel) * (1 - Clamp01(softness));
    const Color core = color.WithAlpha(color.a * Clamp01(width / pixel)), clear = color.WithAlpha(0);
    return {{{center + mitre * outer, {}, clear},
             {center + mitre * inner, {}, core},
             {center - mitre * inner, {}, core},
             {center - mitre * outer, {}, clear}}};
}

}  // namespace

void DrawRibbon(Painter& painter, std::span<const RibbonPoint> points, const RibbonStyle& style, float scale,
                Color tint) {
    if (painter.PixelsPerUnit() == 0) return;
    const float pixel = 1 / painter.PixelsPerUnit();
    Section previous;
    for (size_t i = 0; i < points.size(); ++i) {
        const auto [position, progress] = points[i];
        const Section section = SectionAt(position, Mitre(points, i), style.WidthAt(progress) * scale,
                                          style.ColorAt(progress) * tint, style.softness, pixel);
        for (size_t lane = 1; i > 0 && lane < section.size(); ++lane)
            painter.DrawQuad({}, {previous[lane - 1], previous[lane], section[lane], section[lane - 1]},
                             {.additive = style.additive});
        previous = section;
    }
}

}  // namespace engine
