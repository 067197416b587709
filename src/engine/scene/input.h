#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/core/input_event.h"
#include "engine/core/service.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;  // pixels from the bottom left
    Vec2 delta;     // since the last frame

    bool Over() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// The fingers and keys of this frame.
class Input : public Service<Input> {
public:
    /// The oldest first. A touch is still listed in the frame in which it ends.
    static std::span<const Touch> Touches() { return Get().touches; }
    static bool BackPressed();
    /// This frame's keys and texts, in order.
    static std::span<const InputEvent> Typing() { return Get().typing; }

    void Push(InputEvent event) { queue.push_back(std::move(event)); }
    /// Queues the end of every touch, for when the window can no longer follow them.
    void CancelTouches();
    void BeginFrame();

private:
    bool Apply(const InputEvent& event);

    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    std::vector<InputEvent> typing;
};

}  // namespace engine
