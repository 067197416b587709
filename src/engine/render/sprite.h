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
    Rect WorldBounds() const { return Owner().WorldMatrix().Bounds(Bounds()); }

    Picture picture;
    /// Stretches the picture, by its nine slices if it has them, or repeats it when `tiled`.
    std::optional<Vec2> size;
    bool tiled = false;
    bool flipX = false, flipY = false;
    float fill = 1;  // 0-1: how much of it is shown
    FillFrom fillFrom = FillFrom::Left;
    Shading shading;

private:
    friend class Visibility;

    void OnEnable() override;
    void OnDisable() override { SetSeen(false); }

    /// The bounds before flipping.
    Rect Area() const;
    Matrix Flip() const { return {{flipX ? -1.f : 1.f, 0}, {0, flipY ? -1.f : 1.f}, {}}; }
    void SetSeen(bool value);

    bool watched = false, seen = false;
};

}  // namespace engine
