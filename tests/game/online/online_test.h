#pragma once

#include <gmock/gmock.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "game/game_test.h"
#include "game/online/backend_channel.h"
#include "game/online/backend_communication_handler.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "platform/net/loopback_server.h"
#include "support/temp_folder.h"

namespace game {

/// Counts how often an event is raised.
class EventCount : public engine::Tracked {
public:
    explicit EventCount(engine::Event<>& event) {
        event.Subscribe(*this, [this] { ++count; });
    }

    /// Since the last call.
    int Take() { return std::exchange(count, 0); }

private:
    int count = 0;
};

/// A backend on a real socket that says what the test tells it to. The game talks to it while it lives.
class ScriptedBackend {
public:
    void Answer(const backend::Endpoint& endpoint, platform::HttpResponse response) {
        const std::lock_guard lock(mutex);
        answers[std::string(endpoint.path)] = std::move(response);
    }
    void AnswerEncrypted(const backend::Endpoint& endpoint, std::string_view text) {
        Answer(endpoint, {platform::kHttpOk, keys.Encrypt(text)});
    }

    /// The decrypted requests since the last call.
    std::vector<std::string> TakeRequests(const backend::Endpoint& endpoint) {
        const std::lock_guard lock(mutex);
        return std::exchange(requests[std::string(endpoint.path)], {});
    }

    const std::string& Origin() const { return server.Origin(); }

    const backend::ChannelKeys keys = backend::ChannelKeys::Random();

private:
    platform::HttpResponse Handle(const platform::HttpRequest& request) {
        const std::lock_guard lock(mutex);
        requests[request.url].push_back(keys.Decrypt(platform::FormField(request.body, "params").value()).value());
        return answers[request.url];
    }

    std::mutex mutex;
    std::map<std::string, platform::HttpResponse> answers{
        {"/getServerTimeProd", {platform::kHttpOk, keys.Encrypt("2030-05-06T07:08:09Z|124")}},
        {"/IV2_GetLeague", {platform::kHttpOk, keys.Encrypt("[]")}},
        {"/IV2_StoreFightResult", {platform::kHttpOk, keys.Encrypt(backend::kFightResultFiled)}}};
    std::map<std::string, std::vector<std::string>> requests;
    platform::LoopbackServer server{[this](const platform::HttpRequest& request) { return Handle(request); }};
    BackendChannel channel{server.Origin(), keys};
};

/// A base, so that the folder is there before the game and after it.
struct WithDataFolder {
    TempFolder folder;
    const std::filesystem::path dataFolder = folder / "data";
};

/// The online services alone, past their first frame.
class OnlineTest : protected WithDataFolder, public GameTest {
protected:
    using Handler = BackendCommunicationHandler;

    /// Long enough for an answer to arrive, and too short for a held-back outcome.
    static constexpr float kMoment = 0.25f;

    OnlineTest() : GameTest({.dataFolder = dataFolder}) {
        InventoryScript::Init();
        AddScene(R"(<object name="Online" extends="OnlineServices"/>)");
        pilot.Step();
    }

    static Handler& Backend() { return *Handler::instance; }

    void SyncClock() {
        Backend().CheckGameVersion(false);
        pilot.Wait(kMoment);
        ASSERT_TRUE(Backend().TimeSynced());
    }

    std::vector<ShipSetupData>& LoadOwnTable() {
        Backend().LoadLeagueHighscores();
        EXPECT_TRUE(pilot.WaitUntil([] { return !Backend().IsLeagueHighscoreLoading(); }));
        return Backend().LeagueHighscorePlayers();
    }
};

}  // namespace game
