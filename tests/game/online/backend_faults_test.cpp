/*
 * Sends the backend's requests for the time, the league tables and the fight result into each
 * entry of kFaults and checks that they fail without touching saved data. SetUp syncs the clock
 * first and then sets the fault, either with a raw server that mishandles connections or with
 * wrong answers from the scripted one. ImpatientClient shortens the waits and records the
 * time-outs asked for. Only a refused version differs: it marks the build as outdated and stops
 * the time requests.
 */
#include <optional>

#include "game/online/online_test.h"
#include "support/raw_server.h"

namespace game {
namespace {

/// Cuts every time-out to a second, to spare the test the wait.
class ImpatientClient final : public platform::HttpClient {
public:
    explicit ImpatientClient(platform::HttpClient& client) : client(client) {}

    platform::PendingResponse Send(const platform::HttpRequest& request) override {
        timeouts.push_back(request.timeoutSeconds);
        // The request is const, so the shorter time-out goes into a copy; the one asked for is
        // already recorded.
        platform::HttpRequest hasty = request;
        hasty.timeoutSeconds = 1;
        return client.Send(hasty);
    }
    void Poll() override { client.Poll(); }

    std::vector<int> timeouts;  // as asked for

private:
    platform::HttpClient& client;
};

// One entry uses one kind of fault: SetUp looks at manner first, then at encrypted, then at
// response.
struct Fault {
    const char* name;
    std::optional<RawServer::Manner> manner;
    platform::HttpResponse response;
    /// Sent properly encrypted, in place of `response`.
    const char* encrypted = nullptr;
};

// ServerError carries the text of a refused version under status 500 and still must not count as a
// refusal; OldVersion, with status 200, does. RefusesTheVersion knows that entry by its name, so
// the two have to change together.
const Fault kFaults[] = {
    {"Refused", RawServer::Manner::Refuses},
    {"TimedOut", RawServer::Manner::NeverAnswers},
    {"CutOff", RawServer::Manner::BreaksOffItsAnswer},
    {"ServerError", {}, {500, "ver isnt supported"}},
    {"InvalidRequest", {}, {200, "invalid request"}},
    {"OldVersion", {}, {200, "ver isnt supported"}},
    {.name = "SignInPage", .response = {200, "<html>Welcome to the harbor's guest network</html>"}},
    {.name = "EncryptedGarbage", .encrypted = "yesterday|125"},
    {.name = "EncryptedHalf", .encrypted = R"([{"A":"2030-05-06T07:08:09Z|)"},
    {.name = "EncryptedNull", .encrypted = "null"},
};

class BackendFault : public OnlineTest, public testing::WithParamInterface<Fault> {
protected:
    /// The clock is synced and the build up to date when the fault sets in.
    void SetUp() override {
        SyncClock();
        const Fault& fault = GetParam();
        // Connection faults need a channel to another server, with the same keys. The rest keep
        // the scripted server and swap its answers.
        if (fault.manner) {
            channel.emplace(raw.emplace(*fault.manner).Origin(), server.keys);
            return;
        }
        for (const auto& endpoint : {backend::kServerTime, backend::kLeague, backend::kFightResult}) {
            if (fault.encrypted)
                server.AnswerEncrypted(endpoint, fault.encrypted);
            else
                server.Answer(endpoint, fault.response);
        }
    }

    static bool RefusesTheVersion() { return GetParam().name == std::string("OldVersion"); }

    /// The backend answers as it should again.
    void Mend() {
        channel.emplace(server.Origin(), server.keys);
        server.AnswerEncrypted(backend::kFightResult, backend::kFightResultFiled);
    }

    ScriptedBackend server;
    ImpatientClient client{platform::HttpClient::Get()};
    std::optional<RawServer> raw;
    std::optional<BackendChannel> channel;
};

TEST_P(BackendFault, IsAFailedTimeRequestThatIsAskedAgainUnlessItRefusesTheVersion) {
    EventCount started(Handler::OnVersionCheckStarted), completed(Handler::OnVersionCheckComplete);
    const DateTime before = Backend().ServerTime();
    pilot.Skip(3600);
    // Longer than the one second to which the client cuts the time-out, so the silent server has
    // failed by now as well.
    pilot.Wait(1.5f);

    EXPECT_EQ(completed.Take(), 1);
    EXPECT_FALSE(Backend().CheckVersionInProgress());
    EXPECT_EQ(Backend().CheckVersionResponseOk(), RefusesTheVersion());
    EXPECT_FALSE(Backend().TimeSynced());
    EXPECT_EQ(Backend().VerIsUpToDate(), !RefusesTheVersion());
    EXPECT_EQ(Backend().ServerTime(), before);
    EXPECT_EQ(client.timeouts.back(), 5);

    // Taking the count empties it, so the next one covers just the three seconds that follow.
    started.Take();
    pilot.Wait(3);
    EXPECT_EQ(started.Take() > 0, !RefusesTheVersion());
}

TEST_P(BackendFault, FailsBothLeagueLoadsAndLeavesTheSavedTable) {
    EventCount own(Handler::OnLeagueHighscoreLoad), preview(Handler::OnLeaguePreviewLoad);
    LocalData::CurrentLeaguePlayers = std::string("as it was");
    Backend().LoadLeagueHighscores();
    Backend().LoadLeaguePreview(4);
    pilot.Wait(5);

    EXPECT_EQ(own.Take(), 1);
    EXPECT_EQ(preview.Take(), 1);
    EXPECT_TRUE(Backend().LeagueHighscoreLoadingError());
    EXPECT_TRUE(Backend().LeaguePreviewLoadingError());
    EXPECT_TRUE(Backend().LeagueHighscorePlayers().empty());
    EXPECT_EQ(Backend().VerIsUpToDate(), !RefusesTheVersion());
    EXPECT_EQ(LocalData::CurrentLeaguePlayers.Get(), "as it was");
    EXPECT_EQ(client.timeouts.back(), 12);
}

TEST_P(BackendFault, LeavesTheShipForTheNextUploadUntilTheBackendTakesIt) {
    Backend().PostFightResults({});
    pilot.Wait(kMoment);

    EXPECT_TRUE(LocalData::ShipSetupChanged);
    EXPECT_EQ(Backend().VerIsUpToDate(), !RefusesTheVersion());
    EXPECT_EQ(client.timeouts.back(), 20);

    Mend();
    Backend().PostFightResults({});
    pilot.Wait(kMoment);
    EXPECT_FALSE(LocalData::ShipSetupChanged);
}

// GoogleTest finds this by argument-dependent lookup, so it stays in Fault's namespace; failures
// then print the name in place of raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

INSTANTIATE_TEST_SUITE_P(, BackendFault, testing::ValuesIn(kFaults));

}  // namespace
}  // namespace game
