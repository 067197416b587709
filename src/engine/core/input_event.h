#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };

/// Something the player did, as the window or a script reports it.
struct InputEvent {
    enum class Kind {
        FingerDown,
        FingerMove,
        FingerUp,
        FingerCancel,
        Key,
        Text,         // typed or pasted
        Composition,  // what an input method shows before it is confirmed
    };

    Kind kind;
    int finger = 0;
    Vec2 position;  // pixels from the bottom left
    Key key = Key::Back;
    std::string text;
};

}  // namespace engine
