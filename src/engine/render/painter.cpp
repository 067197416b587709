#include "engine/render/painter.h"

#include "engine/core/markup.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// Of the frame. Skipping the blend takes a draw call of its own, which only a large picture repays.
constexpr float kSmallestUnblendedShare = 0.05f;
/// Beyond this many along one axis, tiles grow instead.
constexpr float kMostTiles = 256;

uint8_t ToByte(float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); }

float AreaOf(Vec2 size) { return size.x * size.y; }

Polygon Quad(const Rect& area, const Rect& uv, Color color) {
    return Polygon({{{area.min, uv.min, color},
                     {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color},
                     {area.max, uv.max, color},
                     {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}}});
}

/// A stretch of one axis of an area, and the fractions of the picture that it shows.
struct Band {
    float from, to, shownFrom, shownTo;
};

/// Divides one axis of a fitted picture into its borders and what stretches or repeats between them.
template <class Visit>
void ForEachBand(float Vec2::*axis, const Picture& picture, const Rect& area, float artUnit, bool tiled, Visit visit) {
    const float length = picture->bounds.Size().*axis, low = picture->lowBorder.*axis, high = picture->highBorder.*axis;
    const Band inner{area.min.*axis + low * artUnit, area.max.*axis - high * artUnit, low / length, 1 - high / length};
    if (low > 0) visit(Band{area.min.*axis, inner.from, 0, inner.shownFrom});
    if (high > 0) visit(Band{inner.to, area.max.*axis, inner.shownTo, 1});

    const float span = inner.to - inner.from;
    if (!(span > 0)) return;
    const float tile = tiled ? std::max((length - low - high) * artUnit, span / kMostTiles) : span;
    const int count = CeilToInt(span / tile);
    for (int i = 0; i < count; ++i) {
        const float from = inner.from + i * tile, to = i + 1 < count ? inner.from + (i + 1) * tile : inner.to;
        visit(Band{from, to, inner.shownFrom, Lerp(inner.shownFrom, inner.shownTo, (to - from) / tile)});
    }
}

/// Borders that the area is too small for shrink on both axes, so that round corners stay round.
float FittingArtUnit(const Picture& picture, Vec2 size, float artUnit) {
    const Vec2 borders = picture->lowBorder + picture->highBorder;
    if (borders.x > 0) artUnit = std::min(artUnit, size.x / borders.x);
    if (borders.y > 0) artUnit = std::min(artUnit, size.y / borders.y);
    return artUnit;
}

/// Visits the convex parts of `polygon` that lie in the filled part of `area`.
template <class Visit>
void ForEachFilledPart(Polygon polygon, const Rect& area, const Fit& fit, Visit visit) {
    if (fit.fill >= 1) return visit(polygon);
    if (fit.fillFrom < FillFrom::Clockwise) {
        constexpr Vec2 kTowardStart[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        const Vec2 back = kTowardStart[static_cast<int>(fit.fillFrom)];
        polygon.Cut(area.Center() + back * area.Size() * (0.5f - fit.fill), back);
        return visit(polygon);
    }

    // A wedge of more than half a turn is not convex, and goes in two halves.
    const Vec2 mirror{fit.fillFrom == FillFrom::Clockwise ? 1.f : -1.f, 1};
    for (const float start : {0.f, 0.5f}) {
        if (fit.fill <= start) break;
        Polygon half = polygon;
        half.Cut(area.Center(), Vec2{start == 0 ? 1.f : -1.f, 0} * mirror);
        if (fit.fill < start + 0.5f) half.Cut(area.Center(), -Vec2::FromAngle(-360 * fit.fill) * mirror);
        visit(half);
    }
}

}  // namespace

void Read(const Attribute& source, FillFrom& from) {
    from = static_cast<FillFrom>(source.Choice({"left", "right", "bottom", "top", "clockwise", "anticlockwise"}));
}

Painter Painter::Within(const Matrix& space) const {
    Painter inner = *this;
    inner.toPixels = toPixels * space;
    return inner;
}

void Painter::DrawQuad(const Texture& texture, const std::array<Vertex, 4>& corners, const Shading& shading) {
    Submit(texture, !texture, Polygon(corners), shading);
}

void Painter::DrawPicture(const Picture& picture, const Rect& area, Color color, const Shading& shading) {
    if (picture) Submit(picture->texture, picture->opaque, Quad(area, picture->uv, color), shading);
}

void Painter::DrawFitted(const Picture& picture, const Rect& area, const Fit& fit, Color color,
                         const Shading& shading) {
    if (!picture || area.Empty() || !(fit.fill > 0)) return;
    const float artUnit = FittingArtUnit(picture, area.Size(), fit.artUnit);
    ForEachBand(&Vec2::y, picture, area, artUnit, fit.tiled, [&](const Band& row) {
        ForEachBand(&Vec2::x, picture, area, artUnit, fit.tiled, [&](const Band& column) {
            const Rect cell{{column.from, row.from}, {column.to, row.to}};
            const Rect uv{picture->uv.At({column.shownFrom, row.shownFrom}),
                          picture->uv.At({column.shownTo, row.shownTo})};
            ForEachFilledPart(Quad(cell, uv, color), area, fit,
                              [&](const Polygon& part) { Submit(picture->texture, picture->opaque, part, shading); });
        });
    });
}

void Painter::Submit(const Texture& texture, bool opaque, Polygon polygon, const Shading& shading) {
    polygon.Transform(toPixels);
    const Rect whole = polygon.Bounds(), shown = whole.Intersection(clip);
    if (shown.Empty()) return;
    if (shown != whole) polygon.ClipTo(clip);
    if (polygon.Empty()) return;

    std::array<DrawList::Vertex, Polygon::kMostCorners> vertices;
    size_t count = 0;
    bool visible = false;
    for (const auto& [position, uv, color] : polygon.Corners()) {
        const float cover = Clamp01(color.a) * alpha;
        const Color lit = color * (cover * shading.brightness);
        const uint8_t hiding = shading.additive ? 0 : ToByte(cover);
        vertices[count++] = {position,
                             uv,
                             {ToByte(lit.r), ToByte(lit.g), ToByte(lit.b), hiding},
                             ToByte(shading.greyscale),
                             ToByte(shading.flash)};
        visible |= cover > 0;
        opaque &= hiding == 255;
    }
    if (!visible) return;
    const bool unblended = opaque && AreaOf(shown.Size()) >= kSmallestUnblendedShare * AreaOf(list->Size());
    list->Add(texture, !unblended, {vertices.data(), count}, shown);
}

}  // namespace engine
