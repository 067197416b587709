/*
 * Places the active children of a row or column one after another. The arithmetic is that of a
 * row: `AsRow` turns a column's vectors on the way in and its positions on the way out. `Layouts`
 * arranges the enabled ones deepest first, so an inner layout has its length before an outer one
 * measures it.
 */
#include "engine/ui/layout.h"

#include "engine/ui/geometry.h"
#include "engine/ui/layouts.h"

namespace engine {
namespace {

/// Around the child's position, in its parent's units.
Rect RoomOf(const Object& child) {
    const Rect area = AreaOf(child);
    if (child.Frame()) return area;
    // Scale counts here, but not rotation: a drawing 20 wide at scale 2 takes 40.
    return Matrix{{child.LocalScale().x, 0}, {0, child.LocalScale().y}, {}}.Bounds(area);
}

}  // namespace

ENGINE_COMPONENT(Row);
ENGINE_COMPONENT(Column);

void Layout::Describe(Type<Layout>& type) {
    type.Field("spacing", &Layout::spacing);
    type.Field("padding", &Layout::padding);
    type.Field("align", &Layout::align);
    type.Field("fit", &Layout::fit);
}

void Layout::Arrange() {
    const float length = ContentLength();
    RectTransform* frame = Owner().Frame();
    // Must come before `outer` is read, or the children would be lined up in the old size.
    if (fit && frame)
        frame->SetSize(vertical ? Vec2{frame->Size().x, length + 2 * padding.y}
                                : Vec2{length + 2 * padding.x, frame->Size().y});

    const Rect outer = frame ? frame->Area() : Rect{};
    const Vec2 anchor = AsRow(Rect{outer.min + padding, outer.max - padding}.At(align.fractions));
    // Turning negates and swaps the axes, so adding 1 gives a column 1 minus its fractions: top
    // alignment, 1, becomes 0, the start of the line.
    const Vec2 share = vertical ? AsRow(align.fractions) + Vec2{1, 1} : align.fractions;

    float pen = anchor.x - length * share.x;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        Object& child = Owner().Child(i);
        if (!child.ActiveSelf()) continue;
        const Rect room = AsRow(RoomOf(child));
        // Puts the child's near edge at the pen, wherever its pivot is: with the pen at 10 and a
        // room from -20 to 20, the position is 30.
        const Vec2 position = AsRow(Vec2{pen - room.min.x, anchor.y - room.At(share).y});
        if (child.LocalPosition() != position) child.SetLocalPosition(position);
        pen += room.Size().x + GapAfter(room.Size().x);
    }
}

/// The gap closes with the child, so that one which shrinks away makes nothing jump.
float Layout::GapAfter(float length) const { return std::copysign(std::min(std::abs(spacing), length), spacing); }

float Layout::ContentLength() const {
    float total = 0;
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        if (!Owner().Child(i).ActiveSelf()) continue;
        const float length = AsRow(RoomOf(Owner().Child(i))).Size().x;
        total += length + GapAfter(length);
    }
    return total - GapAfter(total);
}

void Layout::OnEnable() { Layouts::Get().layouts.push_back(this); }

// The list holds bare pointers, so a layout has to leave it before it is destroyed.
void Layout::OnDisable() { std::erase(Layouts::Get().layouts, this); }

}  // namespace engine
