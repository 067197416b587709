/*
 * Follows each finger from touch to lift as a `Gesture` and tells the objects involved. `Begin`
 * picks at most one object to press and one to drag, `Move` decides when the finger starts to
 * drag, and `End` settles whether it clicked. The callbacks go out through `Tell`, which ignores a
 * null object.
 */
#include "engine/ui/pointer_router.h"

#include "engine/core/host.h"
#include "engine/scene/component.h"
#include "engine/scene/input.h"
#include "engine/ui/hit_test.h"

namespace engine {
namespace {

// On a screen 1440 pixels high this makes 20 pixels.
constexpr float kDragThreshold = 1 / 72.f;  // of the screen's height

template <class Handler>
void Tell(Object* object, void (Handler::*callback)(const Pointer&), const Pointer& pointer) {
    if (!object) return;
    object->Notify([&](Component& component) {
        auto* handler = dynamic_cast<Handler*>(&component);
        // Pointer handlers must be running, while drag handlers need only an active object, so a
        // disabled one still gets its drag.
        const bool listens = std::same_as<Handler, DragHandler> ? object->Active() : component.Running();
        if (handler && listens) (handler->*callback)(pointer);
    });
}

Object* DragTargetAt(Vec2 pixel) {
    Object* object = UiObjectAt(pixel);
    while (object && !object->Get<DragHandler>()) object = object->Parent();
    return object;
}

}  // namespace

void PointerRouter::Update() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            Begin(touch);
            continue;
        }
        const auto gesture = std::ranges::find(gestures, touch.finger, [](auto& g) { return g.pointer.finger; });
        if (gesture == gestures.end()) continue;
        Move(*gesture, touch.position);
        if (!touch.Over()) continue;
        // A touch that is over without having ended normally still brings its pointer-up, but no
        // click.
        End(*gesture, touch.phase == TouchPhase::Ended);
        gestures.erase(gesture);
    }
}

void PointerRouter::Begin(const Touch& touch) {
    // Both roles are filled before the gesture joins the list, so it can't be taken for another
    // finger that claims them. A second finger on a pressed object is still followed, with a null
    // role.
    const Gesture gesture{.pointer = {touch.finger, touch.position, touch.position},
                          .pressed = Unclaimed(PressTargetAt(touch.position), &Gesture::pressed),
                          .dragged = Unclaimed(DragTargetAt(touch.position), &Gesture::dragged)};
    gestures.push_back(gesture);
    Tell(gesture.dragged, &DragHandler::OnDragPossible, gesture.pointer);
    Tell(gesture.pressed, &PointerHandler::OnPointerDown, gesture.pointer);
}

void PointerRouter::Move(Gesture& gesture, Vec2 position) {
    Pointer& pointer = gesture.pointer;
    pointer.position = position;
    const bool hasLeft = Distance(pointer.pressPosition, position) >= kDragThreshold * Screen::size.y;
    if (gesture.dragged && !gesture.dragging && hasLeft) {
        gesture.dragging = true;
        // The role is emptied before the call, so `End` sends no second pointer-up. An object that
        // is both pressed and dragged keeps its press until the finger is gone.
        if (gesture.pressed.Get() != gesture.dragged.Get())
            Tell(std::exchange(gesture.pressed, nullptr), &PointerHandler::OnPointerUp, pointer);
        Tell(gesture.dragged, &DragHandler::OnDragBegin, pointer);
    }
    if (gesture.dragging) Tell(gesture.dragged, &DragHandler::OnDrag, pointer);
}

void PointerRouter::End(Gesture& gesture, bool mayClick) {
    const Pointer& pointer = gesture.pointer;
    // Decided before the callbacks, since a pointer-up may move or hide the object. Where nothing
    // can be dragged, a finger may wander off and still click if it lifts over the object it
    // pressed.
    const bool clicks = mayClick && !gesture.dragging && PressTargetAt(pointer.position) == gesture.pressed;
    Tell(gesture.pressed, &PointerHandler::OnPointerUp, pointer);
    if (clicks) Tell(gesture.pressed, &PointerHandler::OnPointerClick, pointer);
    if (gesture.dragging) Tell(gesture.dragged, &DragHandler::OnDragEnd, pointer);
}

Object* PointerRouter::Unclaimed(Object* object, Ref<Object> Gesture::*role) const {
    const bool claimed = std::ranges::any_of(gestures, [&](const Gesture& other) { return other.*role == object; });
    return claimed ? nullptr : object;
}

}  // namespace engine
