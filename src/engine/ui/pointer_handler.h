#pragma once

#include "engine/core/math.h"

namespace engine {

/// A finger on the UI. Positions are pixels.
struct Pointer {
    int finger = 0;
    Vec2 position, pressPosition;
};

/// A running component that is also this takes the touches on its object's area, and those that land below it and find
/// no nearer handler. One finger presses an object at a time.
class PointerHandler {
public:
    virtual void OnPointerDown(const Pointer&) {}
    /// The finger lifted or was lost, or a drag handler above took it over.
    virtual void OnPointerUp(const Pointer&) {}
    /// Follows the pointer-up of a finger that lifted over the object, unless it was dragging.
    virtual void OnPointerClick(const Pointer&) {}
    /// Where touches count, given the object's own area.
    virtual Rect TouchArea(const Rect& area) const { return area; }

protected:
    ~PointerHandler() = default;
};

/// A component that is also this takes over a finger that went down on or below its object, once the finger has moved
/// a little in any direction. It does so even while it is disabled, so that its children meet the same gestures.
class DragHandler {
public:
    /// A finger went down that may become a drag.
    virtual void OnDragPossible(const Pointer&) {}
    virtual void OnDragBegin(const Pointer&) {}
    /// Every frame of the drag, also when the finger rests.
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}

protected:
    ~DragHandler() = default;
};

}  // namespace engine
