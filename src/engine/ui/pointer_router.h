#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

class Object;
struct Touch;

/// Turns the frame's touches into calls of pointer and drag handlers.
class PointerRouter {
public:
    void Update();

private:
    struct Gesture {
        Pointer pointer;
        Ref<Object> pressed, dragged;
        bool dragging = false;
    };

    void Begin(const Touch& touch);
    void Move(Gesture& gesture, Vec2 position);
    void End(Gesture& gesture, bool mayClick);
    /// `object`, unless another finger has it in that role.
    Object* Unclaimed(Object* object, Ref<Object> Gesture::*role) const;

    std::vector<Gesture> gestures;
};

}  // namespace engine
