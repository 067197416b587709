#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/app.h"
#include "engine/core/event.h"
#include "engine/core/input_event.h"
#include "pilot/scripted_cloud.h"
#include "pilot/scripted_device.h"
#include "pilot/scripted_network.h"
#include "platform/files/temp_folder.h"
#include "platform/net/curl_http_client.h"

namespace platform {
class Window;
}

namespace pilot {

struct PilotSettings {
    /// Empty for a fresh temporary one.
    std::filesystem::path dataFolder;
    /// What the names of pictures count from.
    std::filesystem::path shotFolder;
    engine::Vec2 size{1280, 720};
    uint64_t seed = 1;
    std::string language = "en";
};

/// The real game on a virtual clock, without a window. Positions are pixels from the bottom left.
class Pilot {
public:
    static constexpr float kFrame = 1 / 60.f;

    explicit Pilot(PilotSettings settings = {});
    ~Pilot();

    bool Started() const { return started; }
    /// Plays the first frame of the first scene. Until then the saved state can be prepared.
    void Start(const std::string& scene = app::kFirstScene);

    /// A frame is a sixtieth of a second, unless a slower device is to be played.
    void Step(int frames = 1, float frameSeconds = kFrame);
    void Wait(float seconds) { Step(engine::RoundToInt(seconds / kFrame)); }
    /// False if it still does not hold after that long.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 30);
    /// Moves the wall clock on without playing. The game is out of focus meanwhile, as if the player were away.
    void Skip(double seconds);
    void SetNetwork(bool online) { network.online = online; }

    /// Each of these plays the frames that it takes.
    void Send(engine::InputEvent event);
    void Press(engine::Vec2 at);
    void MoveTo(engine::Vec2 to, float seconds = 0.25f);
    void Release();
    void Tap(engine::Vec2 at);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    void SetFocus(bool focused);

    /// The number of draw calls that the screen takes as it is.
    int DrawCalls();
    void Shot(const std::filesystem::path& file);

    ScriptedDevice& Device() { return device; }

    /// Raised after each frame with the milliseconds that it really took.
    engine::Event<double> stepped;

private:
    PilotSettings settings;
    // Made only for a game without a folder of its own. A test's child process that ends without unwinding would
    // otherwise leave one behind for every game it starts.
    std::optional<platform::TempFolder> scratch;
    ScriptedDevice device;
    platform::CurlHttpClient sockets;
    ScriptedNetwork network{sockets};
    std::unique_ptr<platform::Window> window;  // opened by the first picture
    std::optional<app::App> game;
    std::optional<ScriptedCloud> cloud;
    engine::Vec2 finger;
    double skipped = 0;
    bool started = false;
    bool hasFocus = true;
};

}  // namespace pilot
