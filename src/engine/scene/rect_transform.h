#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A point in a rectangle, written like an anchor: "top left" or "0 1".
struct Alignment {
    Vec2 fractions{0.5f, 0.5f};
};
void Read(const Attribute& source, Alignment& alignment);

/// Gives an object a rectangle that is tied to its parent's. The object's position is the rectangle's pivot.
/// Content does not name it: an object has one as soon as it has `size`, `anchor`, `pivot` or `inset`.
class RectTransform final : public Component {
public:
    /// In the object's own space.
    const Rect& Area() const { return area; }
    Vec2 Size() const { return area.Size(); }
    Rect WorldArea() const { return Owner().WorldMatrix().Bounds(area); }
    void SetSize(Vec2 size) { SetSizeDelta(sizeDelta + size - Size()); }

    /// How much larger it is than the span of its anchors: its whole size when they are one point.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    /// Fractions of the parent's rectangle.
    const Rect& Anchors() const { return anchors; }
    void SetAnchors(const Rect& fractions);

    /// Fractions of its own rectangle.
    Vec2 Pivot() const { return pivot; }

    /// The pivot's offset from its anchor, which stays when the parent changes size.
    Vec2 AnchoredPosition() const { return Owner().LocalPosition() - anchorPoint; }
    void SetAnchoredPosition(Vec2 offset) { Owner().SetLocalPosition(anchorPoint + offset); }

private:
    friend class Blueprint;
    friend class Object;

    /// Takes the rectangle from an object's attributes; its position so far counts as the anchored one.
    void Place(const Element& attributes);
    void Refit();

    Rect anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
    Vec2 pivot{0.5f, 0.5f}, sizeDelta;
    Vec2 anchorPoint;  // in the parent's space
    Rect area;
};

}  // namespace engine
