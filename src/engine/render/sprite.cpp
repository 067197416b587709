/*
 * Paints a picture, mirrored about its object's origin if asked, and passes on news of its
 * visibility. Area gives the unflipped rectangle to both Draw and Bounds, so what is painted and
 * what is measured agree. Enabling enters the sprite with Visibility, which then drives SetSeen.
 */
#include "engine/render/sprite.h"

#include "engine/render/visibility.h"

namespace engine {

ENGINE_COMPONENT(Sprite);

void Sprite::Describe(Type<Sprite>& type) {
    type.Extends<Drawable>();
    type.Field("picture", &Sprite::picture);
    type.Field("size", &Sprite::size);
    type.Field("tiled", &Sprite::tiled);
    type.Field("flipX", &Sprite::flipX);
    type.Field("flipY", &Sprite::flipY);
    type.Field("fill", &Sprite::fill);
    type.Field("fillFrom", &Sprite::fillFrom);
    DescribeShading(type, &Sprite::shading);
}

void Sprite::Draw(Painter& painter) {
    const Fit fit{1 / kArtUnitsPerWorldUnit, tiled, fill, fillFrom};
    painter.Within(Flip()).DrawFitted(picture, Area(), fit, color, shading);
}

Rect Sprite::Bounds() const { return Flip().Bounds(Area()); }

void Sprite::OnEnable() { Visibility::Get().Watch(*this); }

Rect Sprite::Area() const {
    if (!picture) return Rect::Around({}, size.value_or(Vec2{}));
    const Rect art = picture.Bounds();
    // Art 200 units wide with a size of 3 is scaled by 0.015; without a size it is scaled by 0.01
    // and comes out 2 wide.
    const Vec2 scale = size ? Vec2{size->x / art.Size().x, size->y / art.Size().y} : Vec2{1, 1} / kArtUnitsPerWorldUnit;
    return {art.min * scale, art.max * scale};
}

void Sprite::SetSeen(bool value) {
    // Only a change is passed on.
    if (std::exchange(seen, value) != value) Owner().Notify(value ? &Component::OnVisible : &Component::OnInvisible);
}

}  // namespace engine
