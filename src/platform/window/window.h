#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/input_event.h"
#include "engine/core/math.h"

namespace platform {

struct WindowSettings {
    std::string title;
    engine::Vec2 size{1280, 720};
    /// Draws into memory and needs no display.
    bool offscreen = false;
};

/// What happened since the last look.
struct WindowEvents {
    std::vector<engine::InputEvent> input;
    std::optional<bool> focus;
    bool closed = false;
};

/// A window with a current OpenGL ES 2 context. The mouse is a finger, and Escape is the back key.
class Window {
public:
    /// Throws a `FatalError` without a display or without GL.
    explicit Window(const WindowSettings& settings);
    ~Window();

    /// More than the size asked for on a high-density screen.
    engine::Vec2 SizeInPixels() const;
    bool Minimized() const;

    /// Sleeps up to `waitSeconds` for something to happen.
    WindowEvents Poll(float waitSeconds = 0);
    void Present();

    /// Brings up the keyboard or input method beside `area`, in pixels; or puts it away.
    void SetTypingArea(const std::optional<engine::Rect>& area);
    void KeepScreenAwake(bool awake);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace platform
