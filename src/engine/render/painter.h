#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/render/picture.h"
#include "engine/render/polygon.h"
#include "engine/render/shading.h"

namespace engine {

class DrawList;

/// Where a partly filled picture starts. The turning ones start at twelve o'clock.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// Reads "left", "right", "bottom", "top", "clockwise" or "anticlockwise".
void Read(const Attribute& source, FillFrom& from);

/// How a picture covers an area.
struct Fit {
    /// The length of an art unit, for the borders of a nine-slice and for tiles.
    float artUnit = 1;
    /// Repeats the picture, or the inner slices if it has borders, from the bottom left instead of stretching it.
    bool tiled = false;
    float fill = 1;  // 0-1: how much of the area is shown
    FillFrom fillFrom = FillFrom::Left;
};

/// What a drawable draws with, in its object's own space. The painter applies the pose, the fades and the clips.
class Painter {
public:
    /// `view` maps the world to pixels, and `clip` is in pixels.
    Painter(DrawList& list, const Matrix& view, const Rect& clip, float alpha)
        : list(&list), view(view), toPixels(view), clip(clip), alpha(alpha) {}

    /// A painter for the space that `space` maps into this one's.
    Painter Within(const Matrix& space) const;
    /// A painter for world positions.
    Painter InWorld() const { return {*list, view, clip, alpha}; }

    /// The corners go round the quad.
    void DrawQuad(const Texture& texture, const std::array<Vertex, 4>& corners, const Shading& shading = {});
    /// Stretches the whole picture over `area`.
    void DrawPicture(const Picture& picture, const Rect& area, Color color, const Shading& shading = {});
    /// Covers `area` with the picture, by its nine slices if it has them.
    void DrawFitted(const Picture& picture, const Rect& area, const Fit& fit, Color color, const Shading& shading = {});

    /// How large one unit of the object's space is on the screen.
    float PixelsPerUnit() const { return toPixels.Scale(); }
    /// False if nothing drawn within `area` could be seen.
    bool Shows(const Rect& area) const { return toPixels.Bounds(area).Overlaps(clip); }

private:
    /// `opaque` says that the texture has no transparency under the polygon.
    void Submit(const Texture& texture, bool opaque, Polygon polygon, const Shading& shading);

    DrawList* list;
    Matrix view, toPixels;
    Rect clip;
    float alpha;
};

}  // namespace engine
