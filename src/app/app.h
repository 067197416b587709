#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_output.h"
#include "engine/core/math.h"
#include "platform/net/http.h"

namespace app {

constexpr const char* kProductName = "Saltwhisker";
constexpr const char* kFirstScene = "InitScene";
const char* Version();

/// Reads "1280x720". Throws a `FatalError` for anything else.
engine::Vec2 ParseScreenSize(const std::string& text);

struct AppSettings {
    std::filesystem::path dataFolder;
    uint64_t seed = 1;
    engine::AudioOutput audio = engine::AudioOutput::None;
    /// Hosts the default backend, unless the settings name another.
    platform::HttpHost host;
};

/// The whole game but for its window, its clock and its network, which the real program and the pilot each bring.
/// The `platform::Device` and `platform::HttpClient` must exist first.
class App {
public:
    explicit App(const AppSettings& settings);
    ~App();

    /// One frame, without drawing. Whatever it saved is committed together.
    void Step(float realSeconds);
    void SetFocus(bool focused);
    void Quit();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace app
