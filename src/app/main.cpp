/*
 * Runs the game as a desktop program: reads the command line, opens a window and plays frames
 * until the window is closed or the game asks to quit. Play sets up what App needs from outside,
 * loads the first scene and hands over to RunFrames. Both ways of ending that loop lead back to
 * Play, which then tells the game to quit. A standard exception thrown in Play ends up in main,
 * which prints it and returns 1.
 */
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <optional>
#include <random>
#include <thread>

#include "app/app.h"
#include "engine/core/assets.h"
#include "engine/core/host.h"
#include "engine/render/prefetch.h"
#include "engine/render/renderer.h"
#include "engine/scene/input.h"
#include "engine/scene/scenes.h"
#include "platform/device/hush_drivers.h"
#include "platform/device/linux_device.h"
#include "platform/files/folders.h"
#include "platform/net/curl_http_client.h"
#include "platform/net/loopback_server.h"
#include "platform/window/window.h"

namespace {

using Stopwatch = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

struct Options {
    std::string size = "1280x720", dataFolder, scene = app::kFirstScene;
};

void RunFrames(app::App& game, platform::Window& window) {
    constexpr float kNapWhileMinimized = 1;  // seconds
    for (Stopwatch::time_point frameStart = Stopwatch::now(); !engine::Host::quitRequested;) {
        // The wait while minimized paces the loop, since such a frame skips both the drawing and
        // the sleep at its end.
        platform::WindowEvents events = window.Poll(window.Minimized() ? kNapWhileMinimized : 0);
        if (events.closed) return;
        for (engine::InputEvent& event : events.input) engine::Input::Get().Push(std::move(event));
        // After the input, so that a finger that came down just before the focus went does not stay down.
        if (events.focus) game.SetFocus(*events.focus);
        engine::Screen::Resize(window.SizeInPixels());

        // Time runs from one frame's start to the next, so it includes the drawing and the sleep,
        // and nothing between two frames is lost.
        const Stopwatch::time_point previous = std::exchange(frameStart, Stopwatch::now());
        game.Step(Seconds(frameStart - previous).count());
        window.SetTypingArea(engine::Host::typingArea);
        window.KeepScreenAwake(engine::Host::keepScreenAwake);
        if (window.Minimized()) continue;

        engine::Renderer::Get().DrawToWindow();
        window.Present();
        // Where the display paces the frames this never sleeps; a little slack keeps the two from beating.
        const Seconds shortestFrame(0.97f / static_cast<float>(engine::Host::framesPerSecond));
        // At 60 frames a second the shortest frame is 0.97 / 60, about 16.2 ms, so after 10 ms of
        // work this sleeps for some 6.2 ms. When the frame took longer the rest is negative, and
        // the call returns at once.
        std::this_thread::sleep_for(shortestFrame - (Stopwatch::now() - frameStart));
    }
}

void Play(const Options& options) {
    platform::HushDrivers();
    engine::Assets::SetRoots({platform::ProgramFolder() / "assets"});
    // Opening the window is mostly waiting, which is time enough to read what the loading curtain is drawn from.
    for (const char* atlas : {"loading", "menus", "battle"}) engine::PrefetchAtlas(atlas);
    platform::Window window({.title = app::kProductName, .size = app::ParseScreenSize(options.size)});
    const platform::LinuxDevice device(app::kProductName, app::Version());
    std::optional<platform::LoopbackServer> server;  // outlives the client, whose open connections would hold it up
    platform::CurlHttpClient client;
    // Declared last, so that it is destroyed first, while the window, device, server and client
    // still exist. The host function is called only when the settings name no backend; otherwise
    // the server stays empty.
    app::App game({
        .dataFolder = options.dataFolder.empty() ? platform::UserDataFolder("saltwhisker")
                                                 : std::filesystem::path(options.dataFolder),
        .seed = std::random_device()(),
        .audio = engine::AudioOutput::Speakers,
        .host = [&](platform::HttpHandler handler) { return server.emplace(std::move(handler)).Origin(); },
    });

    engine::Assets::Locate("scenes/" + options.scene + ".xml");
    engine::Scenes::Get().Load(options.scene);
    RunFrames(game, window);
    game.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command("Saltwhisker: cats against pigs, at sea.");
    command.add_option("--size", options.size, "The window's size")->type_name("WxH")->capture_default_str();
    command.add_option("--data-dir", options.dataFolder, "Where the saved game and the settings live")
        ->type_name("DIR");
    command.add_option("--scene", options.scene, "Start in another scene")->type_name("NAME");
    // The macro returns from main by itself on a bad option or on --help, with the exit code that
    // the library picks.
    CLI11_PARSE(command, argc, argv);

    try {
        Play(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
