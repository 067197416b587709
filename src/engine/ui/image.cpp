/*
 * Draws a picture or a plain colour into the area from `Bounds`, which also decides where the
 * image blocks touches, so the two agree.
 */
#include "engine/ui/image.h"

#include "engine/scene/rect_transform.h"

namespace engine {

ENGINE_COMPONENT(Image);

void Image::Describe(Type<Image>& type) {
    type.Extends<Drawable>();
    type.Field("picture", &Image::picture);
    type.Field("keepAspect", &Image::keepAspect);
    type.Field("tiled", &Image::tiled);
    type.Field("sliceScale", &Image::sliceScale);
    type.Field("fill", &Image::fill);
    type.Field("fillFrom", &Image::fillFrom);
    type.Field("touchable", &Image::touchable);
    DescribeShading(type, &Image::shading);
}

void Image::Draw(Painter& painter) {
    const Rect area = Bounds();
    if (area.Empty()) return;
    painter.DrawFitted(picture ? picture : Picture::White(), area, {sliceScale, tiled, fill, fillFrom}, color, shading);
}

Rect Image::Bounds() const {
    const RectTransform* frame = Owner().Frame();
    if (!frame) return picture.Bounds();
    if (!keepAspect || !picture) return frame->Area();
    const Vec2 art = picture.Bounds().Size(), room = frame->Size();
    // The smaller ratio fits the whole picture in, centred: art of 50 x 50 in a room of 200 x 100
    // grows by 2 to 100 x 100, and the bars left over block no touches.
    return Rect::Around(frame->Area().Center(), art * std::min(room.x / art.x, room.y / art.y));
}

void Image::SetNativeSize() {
    if (Owner().Frame() && picture) Owner().Frame()->SetSize(picture.Bounds().Size());
}

void Image::OnFilled() {
    const RectTransform* frame = Owner().Frame();
    // No size delta and anchors that coincide mean a rectangle without size; a stretched or sized
    // one is left alone.
    if (frame && frame->SizeDelta() == Vec2{} && frame->Anchors().Size() == Vec2{}) SetNativeSize();
}

}  // namespace engine
