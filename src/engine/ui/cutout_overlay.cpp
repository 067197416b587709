#include "engine/ui/cutout_overlay.h"

#include <span>

#include "engine/render/painter.h"
#include "engine/scene/rect_transform.h"

namespace engine {
namespace {

// In canvas units. The overlay is a mesh of square cells whose corners carry the shade.
constexpr float kSoftEdge = 64;
constexpr float kCell = 16;
constexpr float kCornerRadius = 48;

/// A cut-out in the overlay's space.
struct Hole {
    Vec2 center, halfSize;
    float radius;

    /// To its edge; negative inside.
    float DistanceFrom(Vec2 point) const {
        const Vec2 out =
            Vec2{std::abs(point.x - center.x), std::abs(point.y - center.y)} - halfSize + Vec2{radius, radius};
        return Vec2{std::max(out.x, 0.f), std::max(out.y, 0.f)}.Length() + std::min(std::max(out.x, out.y), 0.f) -
               radius;
    }
};

std::vector<Hole> HolesIn(const Object& overlay) {
    std::vector<Hole> holes;
    for (const Cutout* cutout : overlay.GetAllInChildren<Cutout>()) {
        const RectTransform* frame = cutout->Owner().Frame();
        if (!frame || !cutout->Running()) continue;
        const Rect area = overlay.WorldMatrix().Inverse().Bounds(frame->WorldArea());
        const Vec2 half = area.Size() / 2;
        const float fullRadius = std::min(half.x, half.y);
        if (!area.Empty())
            holes.push_back({area.Center(), half, cutout->round ? fullRadius : std::min(fullRadius, kCornerRadius)});
    }
    return holes;
}

/// 0 in a hole, 1 outside all, and a half on an edge.
float Shade(std::span<const Hole> holes, Vec2 point) {
    float shade = 1;
    for (const Hole& hole : holes) shade *= InverseLerp(-kSoftEdge / 2, kSoftEdge / 2, hole.DistanceFrom(point));
    return shade * shade * (3 - 2 * shade);
}

/// A quad is split from its first corner. A split that runs along a hole's edge, not across it, leaves no teeth.
std::array<Vertex, 4> Smoothest(std::array<Vertex, 4> quad) {
    if (std::abs(quad[0].color.a - quad[2].color.a) > std::abs(quad[1].color.a - quad[3].color.a))
        std::ranges::rotate(quad, quad.begin() + 1);
    return quad;
}

/// One row of cells. Neighbours of the same shades become one quad.
void DrawStrip(Painter& painter, const Texture& texture, std::span<const Vertex> below, std::span<const Vertex> above) {
    const auto shades = [&](size_t i) { return Vec2{below[i].color.a, above[i].color.a}; };
    for (size_t left = 0, right = 1; right < below.size(); ++right) {
        if (right + 1 < below.size() && shades(left) == shades(right) && shades(right) == shades(right + 1)) continue;
        if (shades(left) + shades(right) != Vec2{})
            painter.DrawQuad(texture, Smoothest({below[left], above[left], above[right], below[right]}));
        left = right;
    }
}

}  // namespace

ENGINE_COMPONENT(CutoutOverlay);
ENGINE_COMPONENT(Cutout);

Rect CutoutOverlay::Bounds() const { return Owner().Frame() ? Owner().Frame()->Area() : Rect{}; }

bool CutoutOverlay::Blocks(Vec2 localPoint) const {
    return Bounds().Contains(localPoint) && Shade(HolesIn(Owner()), localPoint) > 0.5f;
}

void CutoutOverlay::Draw(Painter& painter) {
    const std::vector<Hole> holes = HolesIn(Owner());
    const Rect area = Bounds();
    const Picture white = Picture::White();
    if (holes.empty()) return painter.DrawPicture(white, area, color);

    const int columns = CeilToInt(area.Size().x / kCell), rows = CeilToInt(area.Size().y / kCell);
    const auto corners = [&](int row) {
        std::vector<Vertex> line;
        for (int column = 0; column <= columns; ++column) {
            const Vec2 point = area.At({static_cast<float>(column) / columns, static_cast<float>(row) / rows});
            line.push_back({point, white->uv.Center(), color.WithAlpha(color.a * Shade(holes, point))});
        }
        return line;
    };
    std::vector<Vertex> below = corners(0);
    for (int row = 1; row <= rows; ++row) {
        std::vector<Vertex> above = corners(row);
        DrawStrip(painter, white->texture, below, above);
        below = std::move(above);
    }
}

}  // namespace engine
