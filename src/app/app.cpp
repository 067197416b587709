/*
 * Builds the running game out of its store, settings, outside services and engine, and drives it a
 * frame at a time. The members of Parts are built in the order they are declared, so the settings
 * are ready when the outside services read them. Step, SetFocus and Quit let the engine act first
 * and commit the store afterwards, so that whatever the engine saved on the way is part of that
 * commit.
 */
#include "app/app.h"

#include "app/outside_services.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "game/state/game_state.h"
#include "platform/net/http_client.h"
#include "platform/settings/settings.h"
#include "platform/store/key_value_store.h"

namespace app {

const char* Version() { return SALTWHISKER_VERSION; }

engine::Vec2 ParseScreenSize(const std::string& text) {
    const auto sides = engine::Split(text, 'x');
    const auto side = [&](size_t index) {
        constexpr int kLongest = 8192;
        // A text without exactly two pieces counts as 0 here, as does a side that is no number, so
        // the range check turns them all away: "1280" has one piece, "0x720" a side below 1.
        const int pixels = sides.size() == 2 ? engine::ParseNumber<int>(sides[index]).value_or(0) : 0;
        if (pixels < 1 || pixels > kLongest)
            throw engine::FatalError(fmt::format("'{}' is not a size such as 1280x720.", text));
        return static_cast<float>(pixels);
    };
    return {side(0), side(1)};
}

struct App::Parts {
    explicit Parts(const AppSettings& app)
        : store(app.dataFolder),
          settings(platform::Settings::Load(app.dataFolder / "settings.json")),
          outside(settings, app.dataFolder, app.host),
          engine(app.audio) {}

    /// First, so that it outlives everything that might save on its way out.
    platform::KeyValueStore store;
    platform::Settings settings;
    OutsideServices outside;
    engine::Engine engine;
};

App::App(const AppSettings& settings) {
    // The seed and the fresh game state come before the parts, so that these are built on them,
    // even if another App ran earlier in the process.
    engine::Random() = engine::RandomStream(settings.seed);
    game::ForgetGameState();
    parts = std::make_unique<Parts>(settings);
}

App::~App() = default;

void App::Step(float realSeconds) {
    platform::HttpClient::Get().Poll();
    platform::SimpleEmailSender::Get().Poll();
    parts->engine.Step(realSeconds);
    parts->store.Commit();
}

void App::SetFocus(bool focused) {
    parts->engine.SetFocus(focused);
    parts->store.Commit();
}

void App::Quit() {
    parts->engine.Quit();
    parts->store.Commit();
}

}  // namespace app
