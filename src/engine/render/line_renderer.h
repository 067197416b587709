#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/ribbon.h"
#include "engine/render/space.h"

namespace engine {

/// A line through a list of points, solid or dotted. Its widths are in the units of its space.
class LineRenderer : public Drawable {
public:
    static void Describe(Type<LineRenderer>& type);

    void Draw(Painter& painter) override;
    Rect Bounds() const override;

    std::vector<Vec2> points;
    Space space = Space::World;
    RibbonStyle style;
    /// Drawn every `dotSpacing` in place of the solid line, as high as the line is wide and turned along it.
    Picture dot;
    /// Drawn behind each dot, in its own colours.
    Picture dotRim;
    float dotSpacing = 0.2f;
    /// In spacings. As it grows, the dots march toward the end.
    float dotOffset = 0;

private:
    void DrawDots(const Painter& painter, std::span<const RibbonPoint> path, float length) const;
};

}  // namespace engine
