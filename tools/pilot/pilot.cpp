/*
 * Runs the app frame by frame and feeds it touches, keys and changes of focus. Gestures are built
 * from `Send`, which queues one event and plays one frame, so their length is counted in frames
 * and not in real time. The wall clock is a fixed moment plus the time played plus the seconds
 * skipped, which keeps runs independent of the machine's date.
 */
#include "pilot/pilot.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "engine/core/host.h"
#include "engine/core/wall_clock.h"
#include "engine/render/renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/scenes.h"
#include "platform/files/files.h"
#include "platform/window/window.h"

namespace pilot {
namespace {

using namespace std::chrono;
using engine::Vec2;
using Kind = engine::InputEvent::Kind;

// Starting at noon leaves twelve hours before the date changes: a skip of 3 hours at the start
// stays within the day, one of 26 does not.
constexpr auto kFirstMoment = sys_days(2027y / March / 1) + 12h;

}  // namespace

Pilot::Pilot(PilotSettings given) : settings(std::move(given)), device(settings.language) {
    if (settings.dataFolder.empty()) settings.dataFolder = scratch.emplace() / "data";
    // Makes local time the same on every machine; `tzset` has the C library take up the new value.
    setenv("TZ", "UTC", 1);
    tzset();
    // The clock holds `this`, so the destructor must take it back. After 2.5 seconds of play and a
    // skip of 3600, it shows 1 hour and 2.5 seconds past the first moment.
    engine::WallClock::Use(
        [this] { return kFirstMoment + round<milliseconds>(duration<double>(engine::Time::RealNow() + skipped)); });
    engine::Screen::Resize(settings.size);
    game.emplace(app::AppSettings{
        .dataFolder = settings.dataFolder,
        .seed = settings.seed,
        .host = [this](platform::HttpHandler handler) { return network.Serve(std::move(handler)); },
    });
    cloud.emplace(platform::BlobStore::Get(), network);
    engine::Renderer::Get().makeContext = [this] {
        window = std::make_unique<platform::Window>(platform::WindowSettings{.size = settings.size, .offscreen = true});
    };
}

Pilot::~Pilot() {
    // The game quits and is destroyed while the clock, the cloud and the network it was given
    // still exist. Only then is the clock released, before `this` becomes invalid.
    game->Quit();
    game.reset();
    engine::WallClock::Use({});
}

void Pilot::Start(const std::string& scene) {
    started = true;
    engine::Scenes::Get().Load(scene);
    Step();
}

void Pilot::Step(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) {
        const steady_clock::time_point start = steady_clock::now();
        game->Step(frameSeconds);
        stepped.Raise(duration<double, std::milli>(steady_clock::now() - start).count());
    }
}

bool Pilot::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last. 30 seconds are 1800
    // frames and up to 1801 tests; with 0 seconds it is tested once and nothing is played.
    for (int frames = engine::RoundToInt(seconds / kFrame); !condition(); Step())
        if (frames-- <= 0) return false;
    return true;
}

void Pilot::Skip(double seconds) {
    // Calls the game directly instead of `SetFocus`, so no frame is played and `hasFocus` stays as
    // it was. The time moves between the two calls, so the game regains focus at the later time.
    // If it was already out of focus, it remains so.
    const bool leaves = hasFocus;
    if (leaves) game->SetFocus(false);
    skipped += seconds;
    if (leaves) game->SetFocus(true);
}

void Pilot::Send(engine::InputEvent event) {
    engine::Input::Get().Push(std::move(event));
    Step();
}

void Pilot::Press(Vec2 at) {
    // Remembered because `Release` lifts the finger wherever it was last, and `MoveTo` sets out
    // from there.
    finger = at;
    Send({Kind::FingerDown, 0, at});
}

void Pilot::MoveTo(Vec2 to, float seconds) {
    // Going 1/left of the remaining way makes equal steps: from 0 to 100 in 4 frames it takes 1/4,
    // 1/3, 1/2 and all of the rest, giving 25, 50, 75 and 100. The last step lands on `to`, and
    // even 0 seconds send one move.
    for (int left = std::max(1, engine::RoundToInt(seconds / kFrame)); left > 0; --left) {
        finger = engine::Lerp(finger, to, 1.f / static_cast<float>(left));
        Send({Kind::FingerMove, 0, finger});
    }
}

void Pilot::Release() { Send({Kind::FingerUp, 0, finger}); }

void Pilot::Tap(Vec2 at) {
    Press(at);
    Step(2);
    Release();
}

void Pilot::Drag(Vec2 from, Vec2 to) {
    constexpr float kRest = 0.2f;  // seconds; lets an aim settle and a drop target notice, and leaves no fling
    Press(from);
    MoveTo(to);
    Wait(kRest);
    Release();
}

void Pilot::SetFocus(bool focused) {
    hasFocus = focused;
    game->SetFocus(focused);
    Step();
}

int Pilot::DrawCalls() { return engine::Renderer::Get().Measure().drawCalls; }

void Pilot::Shot(const std::filesystem::path& file) {
    // An absolute `file` replaces the folder altogether, and an empty folder means the working
    // directory.
    const std::filesystem::path path = std::filesystem::absolute(settings.shotFolder / file);
    if (!platform::ReplaceFile(path, engine::EncodePng(engine::Renderer::Get().DrawToBitmap())))
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace pilot
