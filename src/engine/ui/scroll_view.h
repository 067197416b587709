#pragma once

#include <optional>

#include "engine/scene/rect_transform.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

/// A window on a larger child that the player drags and flings, with elastic ends. While it is disabled it still clips
/// and takes over drags, but leaves the content wherever code puts it.
class ScrollView : public Component, public DragHandler {
public:
    static void Describe(Type<ScrollView>& type);

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 NormalizedPosition() const;
    /// Jumps there, on the axes that scroll, and stops.
    void SetNormalizedPosition(Vec2 fractions);
    bool Dragging() const { return grip.has_value(); }

    /// A direct child; the first by default. Where it is smaller than the view, its pivot says where it rests.
    Ref<RectTransform> content;
    bool horizontal = false, vertical = false;
    bool clips = true;
    /// Without it, the content stops dead at its ends.
    bool elastic = true;
    Vec2 velocity;  // of the content, in canvas units a second

private:
    void OnFilled() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void OnDragPossible(const Pointer&) override { velocity = {}; }
    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer&) override { grip.reset(); }

    /// The content's positions at which it covers the view.
    Rect Range() const;
    /// How far `position` lies outside the range.
    Vec2 Overshoot(Vec2 position) const;
    Vec2 Axes() const { return {horizontal ? 1.f : 0.f, vertical ? 1.f : 0.f}; }
    Vec2 ContentPosition() const { return content->Owner().LocalPosition(); }
    void MoveContentTo(Vec2 position);
    void ArrangeContent() const;

    std::optional<Vec2> grip;  // from the finger to the content
};

}  // namespace engine
