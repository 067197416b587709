#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/touch_blocker.h"

namespace engine {

/// Covers its rectangle with its colour and stops touches, except in the `Cutout`s below it.
class CutoutOverlay : public Drawable, public TouchBlocker {
public:
    static void Describe(Type<CutoutOverlay>& type) { type.Extends<Drawable>(); }

    void Draw(Painter& painter) override;
    Rect Bounds() const override;
    bool Blocks(Vec2 localPoint) const override;
};

/// A soft-edged hole in the overlay above it, as large as its object's rectangle.
class Cutout : public Component {
public:
    static void Describe(Type<Cutout>& type) { type.Field("round", &Cutout::round); }

    bool round = true;
};

}  // namespace engine
