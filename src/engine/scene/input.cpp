/*
 * Turns queued events into the touches and typing of one frame. BeginFrame removes finished
 * touches, sets the others to rest, and applies events until one has to wait. That one and all
 * behind it stay queued, which keeps their order.
 */
#include "engine/scene/input.h"

namespace engine {

using Kind = InputEvent::Kind;

bool Input::BackPressed() {
    return std::ranges::any_of(Typing(), [](const InputEvent& e) { return e.kind == Kind::Key && e.key == Key::Back; });
}

void Input::CancelTouches() {
    // Waiting events go first, so a finger whose down was still queued does not become a touch
    // from it.
    queue.clear();
    for (const Touch& touch : touches) Push({Kind::FingerCancel, touch.finger, touch.position});
}

void Input::BeginFrame() {
    typing.clear();
    std::erase_if(touches, [](const Touch& touch) { return touch.Over(); });
    for (Touch& touch : touches) touch = {touch.finger, TouchPhase::Stationary, touch.position};
    while (!queue.empty() && Apply(queue.front())) queue.pop_front();
}

/// False when the event must wait for the next frame: however quick a tap is, each of its phases gets a frame.
bool Input::Apply(const InputEvent& event) {
    if (event.kind == Kind::Key || event.kind == Kind::Text || event.kind == Kind::Composition) {
        typing.push_back(event);
        return true;
    }

    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    // For an unknown finger only a down counts; its other events are used up without effect.
    if (touch == touches.end()) {
        if (event.kind == Kind::FingerDown) touches.push_back({event.finger, TouchPhase::Began, event.position});
        return true;
    }

    const TouchPhase phase = event.kind == Kind::FingerUp       ? TouchPhase::Ended
                             : event.kind == Kind::FingerCancel ? TouchPhase::Cancelled
                                                                : TouchPhase::Moved;
    // Moves in one frame add up: from 10 to 13 and on to 18 gives a delta of 8.
    const bool movesOn = touch->phase == TouchPhase::Moved && phase == TouchPhase::Moved;
    // With a down and an up queued together, the first frame shows Began and the up waits; the
    // second shows Ended, and the third drops the touch.
    if (touch->phase != TouchPhase::Stationary && !movesOn) return false;
    *touch = {event.finger, phase, event.position, touch->delta + event.position - touch->position};
    return true;
}

}  // namespace engine
