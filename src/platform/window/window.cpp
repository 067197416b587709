/*
 * Puts SDL behind `Window`: it creates a window with an OpenGL ES 2 context and turns SDL's events
 * into the engine's input. `Poll` drains the event queue, and `State::Translate` sorts each event
 * into input, focus or closing. Mouse and touch positions both pass through `State::Finger`, which
 * turns fractions measured from the top left into pixels measured from the bottom left.
 * `SetTypingArea` makes the opposite trip, because SDL wants its rectangle in window points from
 * the top.
 */
#include "platform/window/window.h"

#include <SDL.h>
#include <malloc.h>

#include <string_view>
#include <utility>

#include "engine/core/log.h"

namespace platform {
namespace {

using engine::InputEvent;
using engine::Key;
using engine::Vec2;
using Kind = InputEvent::Kind;

// The mouse has finger 0 to itself; touches are numbered from 1.
constexpr int kMouseFinger = 0;
constexpr int kSmallestWidth = 480, kSmallestHeight = 270;

// Reads SDL's last error, so call it straight after the call that failed.
[[noreturn]] void Fail(std::string_view problem) {
    throw engine::FatalError(fmt::format("{} ({}).", problem, SDL_GetError()));
}

class VideoSystem {
public:
    explicit VideoSystem(bool offscreen) {
        // The override priority beats a driver named in the environment, which a plain
        // `SDL_SetHint` would not.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Without SDL's handlers, an interrupt ends an offscreen process directly instead of
        // arriving as a quit event.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        // Otherwise a touch would arrive twice, as itself and as a mouse click.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to show the game on");

        // With no display, SDL quietly falls back to a driver that shows nothing.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        // `SDL_GetHint` also looks in the environment, so a driver that somebody asked for by name
        // is accepted, even one that shows nothing.
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
            // The destructor does not run when the constructor throws, so the subsystem is shut
            // down here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw engine::FatalError("There is no display to show the game on.");
        }
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

// Ctrl+V becomes text, as if the clipboard had been typed. Other keys pass only if `KeyOf` knows
// them; characters come separately as text events. A held key repeats, which suits Backspace and
// the arrows, but `Back` counts once per press.
void TranslateKey(const SDL_KeyboardEvent& event, std::vector<InputEvent>& input) {
    if (event.keysym.sym == SDLK_v && event.keysym.mod & KMOD_CTRL) {
        const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
        if (pasted) input.push_back({.kind = Kind::Text, .text = pasted.get()});
    } else if (const auto key = KeyOf(event.keysym.sym); key && !(event.repeat && key == Key::Back)) {
        input.push_back({.kind = Kind::Key, .key = *key});
    }
}

}  // namespace

// Members are destroyed in reverse order: the context goes before its window, and the video system
// goes last. Keep `video` first.
struct Window::State {
    explicit State(bool offscreen) : video(offscreen) {}

    Vec2 Size(void (*query)(SDL_Window*, int*, int*)) const {
        int width = 0, height = 0;
        query(window.get(), &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }
    Vec2 Pixels() const { return Size(SDL_GL_GetDrawableSize); }
    Vec2 Points() const { return Size(SDL_GetWindowSize); }

    /// `x` and `y` are fractions of the window, from its top left.
    InputEvent Finger(Kind kind, int finger, float x, float y) const {
        // Flips the vertical axis: in a window of 200 by 100 pixels, the fractions 0.25 and 0.1
        // give the position (50, 90).
        return {kind, finger, Pixels() * Vec2{x, 1 - y}};
    }
    InputEvent Mouse(Kind kind, int x, int y) const {
        // SDL reports the mouse in points, so dividing by the size in points gives fractions. On a
        // screen with two pixels per point, x = 320 in a window 1280 points wide is 0.25, or pixel
        // 640 of 2560.
        return Finger(kind, kMouseFinger, x / Points().x, y / Points().y);
    }
    InputEvent Touch(Kind kind, const SDL_TouchFingerEvent& touch) const {
        // Keeps the low 16 bits of SDL's 64-bit id. Adding one afterwards keeps the result from
        // ever being the mouse's 0.
        return Finger(kind, kMouseFinger + 1 + static_cast<uint16_t>(touch.fingerId), touch.x, touch.y);
    }

    void Translate(const SDL_Event& event, WindowEvents& events) const;

    VideoSystem video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> context{nullptr, SDL_GL_DeleteContext};
    // The area last asked for, kept so that `SetTypingArea` can tell a change from a repeat.
    std::optional<engine::Rect> typingArea;
};

void Window::State::Translate(const SDL_Event& event, WindowEvents& events) const {
    std::vector<InputEvent>& input = events.input;
    switch (event.type) {
        case SDL_QUIT: events.closed = true; break;
        case SDL_WINDOWEVENT:
            // Within one poll the last focus event wins; without any, `focus` stays empty.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) events.focus = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) events.focus = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.push_back(
                    Mouse(event.button.state ? Kind::FingerDown : Kind::FingerUp, event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // A mouse that moves with the left button up is no finger on the screen, so it gives
            // no input.
            if (event.motion.state & SDL_BUTTON_LMASK)
                input.push_back(Mouse(Kind::FingerMove, event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN: input.push_back(Touch(Kind::FingerDown, event.tfinger)); break;
        case SDL_FINGERMOTION: input.push_back(Touch(Kind::FingerMove, event.tfinger)); break;
        case SDL_FINGERUP: input.push_back(Touch(Kind::FingerUp, event.tfinger)); break;
        case SDL_KEYDOWN: TranslateKey(event.key, input); break;
        case SDL_TEXTINPUT: input.push_back({.kind = Kind::Text, .text = event.text.text}); break;
        case SDL_TEXTEDITING: input.push_back({.kind = Kind::Composition, .text = event.edit.text}); break;
    }
}

Window::Window(const WindowSettings& settings) : state(std::make_unique<State>(settings.offscreen)) {
    // Left to itself, the allocator would keep the memory of released texture pages instead of giving it back.
    constexpr int kLargeBlock = 1 << 20;
    // Blocks from 1 MiB up get a mapping of their own, which goes back to the system when freed.
    // Setting the threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);

    // The attributes must be set before the window is created, because they decide its pixel
    // format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    state->window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         engine::ToInt(settings.size.x), engine::ToInt(settings.size.y),
                                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (state->window) state->context.reset(SDL_GL_CreateContext(state->window.get()));
    // One check covers both failures, since without a window no context is made.
    if (!state->context) Fail("The game needs OpenGL ES 2, which this display does not offer");

    if (!settings.offscreen) SDL_SetWindowMinimumSize(state->window.get(), kSmallestWidth, kSmallestHeight);
    // Applies to the current context, which `SDL_GL_CreateContext` has just set. `Present` then
    // waits for the display's refresh where the driver allows it.
    SDL_GL_SetSwapInterval(1);
    // SDL may start with text input on; here it stays off until there is a typing area.
    SDL_StopTextInput();
}

// Defined here because the `unique_ptr` can delete `State` only where that type is complete.
Window::~Window() = default;

Vec2 Window::SizeInPixels() const { return state->Pixels(); }

bool Window::Minimized() const {
    return SDL_GetWindowFlags(state->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

WindowEvents Window::Poll(float waitSeconds) {
    // A null event leaves what arrived in the queue, so the loop below still receives it.
    if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, engine::ToInt(waitSeconds * 1000));
    WindowEvents events;
    for (SDL_Event event; SDL_PollEvent(&event);) state->Translate(event, events);
    return events;
}

void Window::Present() { SDL_GL_SwapWindow(state->window.get()); }

void Window::SetTypingArea(const std::optional<engine::Rect>& area) {
    // Stores the new area and compares the old one with it, so repeating the same area on every
    // frame costs nothing.
    if (std::exchange(state->typingArea, area) == area) return;
    if (!area) return SDL_StopTextInput();

    const float density = state->Pixels().y / state->Points().y;
    const auto points = [density](float pixels) { return engine::ToInt(pixels / density); };
    // SDL wants the top edge, measured downwards. With 1440 pixels of height, a density of 2 and
    // `max.y` at 1400, the top is (1440 - 1400) / 2 = 20 points.
    const SDL_Rect rect{points(area->min.x), points(state->Pixels().y - area->max.y), points(area->Size().x),
                        points(area->Size().y)};
    SDL_SetTextInputRect(&rect);
    // Moving from one field to another only moves the rectangle; input that is already active is
    // not restarted.
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Window::KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

}  // namespace platform
