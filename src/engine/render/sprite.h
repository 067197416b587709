#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/render/picture.h"

namespace engine {

/// A picture in the world, with its pivot on the object. 100 art units are one world unit.
class Sprite : public Drawable {
public:
    static void Describe(Type<Sprite>& type);

    void Draw(Painter& painter) override;
    Rect Bounds() const override;

    Picture picture;
    /// Stretches the picture, by its nine slices if it has them, or repeats it when `tiled`.
    std::optional<Vec2> size;
    bool tiled = false;
    bool flipX = false, flipY = false;
    Shading shading;  // content names its members directly: greyscale, brightness, flash, additive
};

}  // namespace engine
