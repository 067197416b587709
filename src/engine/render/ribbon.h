#pragma once

#include <span>

#include "engine/render/painter.h"

namespace engine {

/// How a line or a trail looks from its start to its end.
struct RibbonStyle {
    float width = 0.05f;
    /// The width at the end, as a share of `width`.
    float taper = 1;
    Color startColor, endColor;
    /// 0-1: the share of the width over which it fades to its edges.
    float softness = 0;
    bool additive = false;

    float WidthAt(float progress) const { return width * Lerp(1, taper, progress); }
    Color ColorAt(float progress) const { return Lerp(startColor, endColor, progress); }
};

struct RibbonPoint {
    Vec2 position;
    float progress;  // 0 at the start, 1 at the end
};

/// Draws a band with smooth edges through the points. `scale` multiplies the style's widths, and `tint` its colours.
void DrawRibbon(Painter& painter, std::span<const RibbonPoint> points, const RibbonStyle& style, float scale,
                Color tint);

/// Lets content and animators name the members of a drawable's style directly.
template <class T>
void DescribeRibbon(Type<T>& type, RibbonStyle T::*style) {
    type.Field("width", style, &RibbonStyle::width);
    type.Field("taper", style, &RibbonStyle::taper);
    type.Field("startColor", style, &RibbonStyle::startColor);
    type.Field("endColor", style, &RibbonStyle::endColor);
    type.Field("softness", style, &RibbonStyle::softness);
    type.Field("additive", style, &RibbonStyle::additive);
}

}  // namespace engine
