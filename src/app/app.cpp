#include "app/app.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "platform/settings/settings.h"

namespace app {

const char* Version() { return SALTWHISKER_VERSION; }

engine::Vec2 ParseScreenSize(const std::string& text) {
    const auto sides = engine::Split(text, 'x');
    const auto side = [&](size_t index) {
        constexpr int kLongest = 8192;
        const int pixels = sides.size() == 2 ? engine::ParseNumber<int>(sides[index]).value_or(0) : 0;
        if (pixels < 1 || pixels > kLongest)
            throw engine::FatalError(fmt::format("'{}' is not a size such as 1280x720.", text));
        return static_cast<float>(pixels);
    };
    return {side(0), side(1)};
}

struct App::Parts {
    explicit Parts(const AppSettings& app)
        : settings(platform::Settings::Load(app.dataFolder / "settings.json")), engine(app.audio) {}

    platform::Settings settings;
    engine::Engine engine;
};

App::App(const AppSettings& settings) {
    engine::Random() = engine::RandomStream(settings.seed);
    parts = std::make_unique<Parts>(settings);
}

App::~App() = default;

void App::Step(float realSeconds) { parts->engine.Step(realSeconds); }

void App::SetFocus(bool focused) { parts->engine.SetFocus(focused); }

void App::Quit() { parts->engine.Quit(); }

}  // namespace app
