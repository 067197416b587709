#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace engine {

class Texture;

struct Vertex {
    Vec2 position, uv;
    Color color;
};

struct Shading {
    float greyscale = 0;   // 0-1
    float brightness = 1;  // 0-1
    float flash = 0;       // 0-1, toward white
    bool additive = false;
};

/// What a drawable draws with, in its object's own space. The painter applies the pose, the fades and the clips.
class Painter {
public:
    /// The corners go round the quad.
    void DrawQuad(const Texture& texture, const std::array<Vertex, 4>& corners, const Shading& shading = {});
    /// Stretches the whole picture over `area`.
    void DrawPicture(const Picture& picture, const Rect& area, Color color, const Shading& shading = {});

    /// How large one unit of the object's space is on the screen.
    float PixelsPerUnit() const;
};

}  // namespace engine
