#pragma once

#include "engine/render/drawable.h"
#include "engine/render/painter.h"
#include "engine/render/picture.h"
#include "engine/ui/touch_blocker.h"

namespace engine {

/// A picture in its object's rectangle, stretched by its nine slices if it has them; without a picture, a plain
/// colour. With no rectangle the picture lies around its own pivot, one art unit to a canvas unit.
class Image : public Drawable, public TouchBlocker {
public:
    static void Describe(Type<Image>& type);

    void Draw(Painter& painter) override;
    Rect Bounds() const override;
    bool Blocks(Vec2 localPoint) const override { return touchable && Bounds().Contains(localPoint); }

    /// Gives the rectangle the picture's own size. A rectangle that content gives no size starts so.
    void SetNativeSize();

    Picture picture;
    bool keepAspect = false;
    bool tiled = false;
    /// Canvas units for each art unit of the nine slices' borders and of tiles.
    float sliceScale = 1;
    float fill = 1;  // 0-1
    FillFrom fillFrom = FillFrom::Left;
    /// Keeps touches from whatever is behind it: for panels and dimmed backdrops. Buttons do not need it.
    bool touchable = false;
    Shading shading;

private:
    void OnFilled() override;
};

}  // namespace engine
