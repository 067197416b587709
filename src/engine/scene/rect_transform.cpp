/*
 * Computes an object's rectangle from its parent's: the anchors pick a span in the parent, the
 * size delta enlarges it, and the pivot becomes the origin of the result. Each setter stores its
 * value and calls `Refit`, which moves the object along with its anchor and passes a changed area
 * on to the children. Attributes go the same way after `Place` has turned them into anchors, pivot
 * and size.
 */
#include "engine/scene/rect_transform.h"

#include <cctype>

namespace engine {
namespace {

/// Words such as "top left" or "fill-x bottom", or fractions: "x y" or "left bottom right top".
Rect ReadAnchors(const Attribute& source) {
    const std::vector<Attribute> items = source.Items();
    if (items.empty() || !std::isalpha(static_cast<unsigned char>(items[0].value[0]))) {
        if (items.size() != 4) return {source.Vector(), source.Vector()};
        return {{items[0].Float(), items[1].Float()}, {items[2].Float(), items[3].Float()}};
    }

    enum Word { Center, Left, Right, Bottom, Top, FillX, FillY, Fill };
    Rect anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    for (const Attribute& item : items) {
        const int word = item.Choice({"center", "left", "right", "bottom", "top", "fill-x", "fill-y", "fill"});
        // The comparison serves as the coordinate, 0 for left and 1 for right. Axes that no word
        // names stay centred, so "left" alone is (0, 0.5).
        if (word == Left || word == Right) anchors.min.x = anchors.max.x = word == Right;
        if (word == Bottom || word == Top) anchors.min.y = anchors.max.y = word == Top;
        if (word == FillX || word == Fill) anchors.min.x = 0, anchors.max.x = 1;
        if (word == FillY || word == Fill) anchors.min.y = 0, anchors.max.y = 1;
    }
    return anchors;
}

/// One margin for all sides, "x y", or "left top right bottom". `min` holds the left and the bottom one.
Rect ReadMargins(const Attribute& source) {
    const std::vector<Attribute> items = source.Items();
    if (items.size() != 4) return {source.Vector(), source.Vector()};
    return {{items[0].Float(), items[3].Float()}, {items[2].Float(), items[1].Float()}};
}

}  // namespace

void Read(const Attribute& source, Alignment& alignment) { alignment.fractions = ReadAnchors(source).Center(); }

void RectTransform::SetSizeDelta(Vec2 delta) {
    sizeDelta = delta;
    Refit();
}

void RectTransform::SetAnchors(const Rect& fractions) {
    anchors = fractions;
    Refit();
}

void RectTransform::Place(const Element& attributes) {
    if (const Attribute* anchor = attributes.Find("anchor")) anchors = ReadAnchors(*anchor);
    const Attribute* ownPivot = attributes.Find("pivot");
    // Without a pivot of its own the rectangle takes the centre of its anchors, so one anchored
    // "top left" also hangs by its top left corner.
    pivot = (ownPivot ? ReadAnchors(*ownPivot) : anchors).Center();
    if (const Attribute* size = attributes.Find("size")) sizeDelta = size->Vector();
    if (const Attribute* inset = attributes.Find("inset")) {
        const Rect margins = ReadMargins(*inset);
        sizeDelta -= margins.min + margins.max;
        // Moves the pivot so that each side gets its own margin. With a width of 100, a centred
        // pivot and margins of 10 left and 30 right, the size shrinks by 40 and the pivot moves by
        // 10 - 40 * 0.5 = -10.
        SetAnchoredPosition(AnchoredPosition() + margins.min - (margins.min + margins.max) * pivot);
    }
    Refit();
}

void RectTransform::Refit() {
    const RectTransform* parent = Owner().parent->frame;
    const Rect outer = parent ? parent->area : Rect{};
    const Rect span{outer.At(anchors.min), outer.At(anchors.max)};

    // Read before `anchorPoint` changes, since the offset is measured from the old one. If the
    // anchor moves from 50 to 80, an offset of 5 takes the position from 55 to 85.
    const Vec2 offset = AnchoredPosition();
    if (const Vec2 point = span.At(pivot); std::exchange(anchorPoint, point) != point) SetAnchoredPosition(offset);

    const Vec2 size = span.Size() + sizeDelta;
    // The pivot lies at zero: a width of 100 with a pivot of 0.25 spans -25 to 75.
    const Rect fitted{-size * pivot, size - size * pivot};
    // Children see only this area, so an unchanged one ends the descent.
    if (std::exchange(area, fitted) == fitted) return;
    for (const auto& child : Owner().children)
        if (child->frame) child->frame->Refit();
}

}  // namespace engine
