#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

/// The surface that the game is shown on, in pixels from the bottom left.
struct Screen {
    inline static Vec2 size{1280, 720};
    /// The part that no notch or rounded corner hides.
    inline static Rect safeArea{{}, size};

    static float Aspect() { return size.x / size.y; }
    static void Resize(Vec2 pixels) {
        size = pixels;
        safeArea = {{}, pixels};
    }
};

/// What the game asks of the program that runs it, which looks after each frame.
struct Host {
    inline static int framesPerSecond = 30;
    inline static bool keepScreenAwake = false;
    inline static bool quitRequested = false;
    /// Where text is being typed, in pixels. The keyboard is up while there is such a place.
    inline static std::optional<Rect> typingArea;
};

}  // namespace engine
