/*
 * Reads back what the game reports while it runs: the notifications that it schedules when the
 * player leaves, and the analytics events that it sends to several services. Both are recorded as
 * one JSON object per line, and Recording returns the lines added since its last call. The
 * fixtures boil these down to short texts, fire times for Reminders and one line per event for
 * Analytics, which the tests compare whole. Time passes only through the pilot, which can also
 * send the player away for a while.
 */
#include <nlohmann/json.hpp>

#include <fstream>

#include "game/online/analytics_events_handler.h"
#include "game/online/notification_handler.h"
#include "game/online/online_test.h"
#include "platform/reporting/analytics_recorder.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Follows a recorder's file from its present end.
class Recording {
public:
    // Opens at the end, so whatever the start of the game has recorded is left out.
    explicit Recording(const std::filesystem::path& path) : file(path, std::ios::ate) {}

    /// The records since the last call.
    std::vector<Json> Take() {
        std::vector<Json> records;
        for (std::string line; std::getline(file, line);) records.push_back(Json::parse(line));
        // Reading to the end sets the stream's end and fail bits. Without the reset each later
        // call would find nothing, even after new lines were written.
        file.clear();
        return records;
    }

private:
    std::ifstream file;
};

class Reminders : public OnlineTest {
protected:
    void GoTo(const char* deviceTime) {
        // Both times are on the device's local clock, and the difference is spent as an absence.
        pilot.Skip((*DateTime::ParseIso(deviceTime) - DateTime::Now()).TotalSeconds());
    }

    /// The fire times of what is scheduled while the player is away, for the notifications with this icon.
    std::vector<std::string> Leave(const char* icon) {
        // Discards earlier records, so that only those of this departure are counted.
        recording.Take();
        pilot.Skip(0);
        std::vector<std::string> times;
        // Records without an icon, such as cancellations, fall back to an empty text and match no
        // icon asked for.
        for (const Json& record : recording.Take())
            if (record.value("smallIcon", "") == icon) times.push_back(record["fireTime"]);
        return times;
    }

    Recording recording{dataFolder / "notifications.jsonl"};
};

TEST_F(Reminders, AbsenceRemindersSleepThroughTheNight) {
    // At 23:30 it is night, so none of the reminders keeps this time of day; each moves to nine in
    // the morning.
    GoTo("2027-03-01T23:30:00");
    EXPECT_THAT(Leave("ic_default"), ElementsAre("2027-03-03T09:00:00Z", "2027-03-05T09:00:00Z", "2027-03-08T09:00:00Z",
                                                 "2027-03-11T09:00:00Z", "2027-03-14T09:00:00Z"));
}

TEST_F(Reminders, TheNightRunsFromJustAfterTenToNineByTheLocalClock) {
    // In this POSIX notation the sign is reversed: -3 means three hours ahead of UTC. The C
    // library takes up the new zone with tzset.
    setenv("TZ", "EAST-3", 1);
    tzset();
    const struct {
        const char* now;
        int secondsLeft;
        const char* fires;  // three hours behind the device
    } cases[] = {
        {"2027-03-01T21:00:00", 90, "2027-03-01T18:04:00Z"}, {"2027-03-01T21:00:00", 3600, "2027-03-02T06:00:00Z"},
        {"2027-03-01T21:57:00", 59, "2027-03-01T19:00:00Z"}, {"2027-03-01T21:57:01", 59, "2027-03-02T06:00:00Z"},
        {"2027-03-02T03:00:00", 59, "2027-03-02T06:00:00Z"}, {"2027-03-02T08:57:01", 59, "2027-03-02T06:00:01Z"},
    };
    auto& boxes = InventoryScript::lootboxesInventory.lootboxesList;
    boxes[0] = {.secToOpen = 3600, .secLeftToOpen = 3600};  // not opening
    // The rows run in order of time, as GoTo reaches each one by skipping on from the one before.
    for (const auto [now, secondsLeft, fires] : cases) {
        GoTo(now);
        boxes[2] = {.openingStartTime = DateTime::UtcNow().Pack(), .secToOpen = 3600, .secLeftToOpen = secondsLeft};
        EXPECT_THAT(Leave("lootbox"), ElementsAre(fires)) << now << " + " << secondsLeft;
    }
}

TEST_F(Reminders, ThePensionIsCountedOnTheServersClockOrTheBestGuessOfIt) {
    ScriptedBackend server;
    server.AnswerEncrypted(backend::kServerTime, "2030-01-01T10:00:00Z|124");
    GoTo("2027-03-01T12:00:00");
    EXPECT_THAT(Leave("lootbox"), IsEmpty()) << "never claimed";

    // Until the server has answered, the saved difference in hours stands in for its clock: 12:00
    // here is taken as 14:00 there. The reminder comes 12 hours and one minute after the last
    // claim, so 03:00 leads to 15:01 there and 13:01 here.
    LocalData::TimeDiffWithServ = 2.f;
    LocalData::LastPensionTime = *DateTime::ParseIso("2027-03-01T03:00:00Z");
    EXPECT_THAT(Leave("lootbox"), ElementsAre("2027-03-01T13:01:00Z"));
    // Claimed at 01:00, the pension has been ready since before 14:00, and there is nothing left
    // to announce.
    LocalData::LastPensionTime = *DateTime::ParseIso("2027-03-01T01:00:00Z");
    EXPECT_THAT(Leave("lootbox"), IsEmpty()) << "ready already";

    // The server's own 10:00 now replaces the guess. A claim at 00:00 leads to 12:01 there, two
    // hours and a minute from now.
    SyncClock();
    LocalData::LastPensionTime = *DateTime::ParseIso("2030-01-01T00:00:00Z");
    EXPECT_THAT(Leave("lootbox"), ElementsAre("2027-03-01T14:01:00Z"));
}

TEST_F(Reminders, NoneAreSetWhenSwitchedOffAndAnAdvertisementIsNoAbsence) {
    LocalData::IsNotificationsEnabled = false;
    pilot.Skip(10);
    const auto cancels =
        testing::ResultOf([](const Json& record) { return record["operation"].get<std::string>(); }, "cancel");
    // Switched off, the departure still cancels what was scheduled before but sets nothing new.
    EXPECT_THAT(recording.Take(), ElementsAre(cancels, cancels));

    LocalData::IsNotificationsEnabled = true;
    NotificationHandler::PauseForAds = true;
    pilot.Skip(10);
    // During an advertisement not even a cancellation is recorded.
    EXPECT_THAT(recording.Take(), IsEmpty());
}

class Analytics : public OnlineTest {
protected:
    /// The events since the last call, each as "service name value parameters" without the parts that it lacks.
    std::vector<std::string> Sent() {
        std::vector<std::string> events;
        for (const Json& record : recording.Take()) {
            std::string& text = events.emplace_back(record.value("service", "") + " " + record.value("name", ""));
            // The check has to come first, since operator[] on a const Json needs the key to be
            // there.
            for (const char* part : {"value", "parameters"})
                if (record.contains(part)) text += " " + record[part].dump();
        }
        return events;
    }

    Recording recording{dataFolder / "analytics.jsonl"};
};

TEST_F(Analytics, AnEventReachesTheServicesThatItsFlagsAndValuesChoose) {
    AnalyticsEventsHandler::DesignEvent("Nobody", "k", 1, false, false);
    AnalyticsEventsHandler::DesignEvent("One", "k", 1, true, false);
    AnalyticsEventsHandler::DesignEvent("Two", "k", "v", 3, false, true);
    // A value of -100 stands for no value and is left out, while -99 is sent like any other.
    AnalyticsEventsHandler::DesignEventGA("Bare", -100);
    AnalyticsEventsHandler::DesignEventGA("Low", -99);
    // The texts are compared in full, with the parameters in their recorded order, which
    // ordered_json keeps. The log lists LeagueNumber first and the social service lists it last.
    EXPECT_THAT(Sent(),
                ElementsAre(R"(custom One {"k":1})", R"(social Two 0.0 {"k":"v","LeagueNumber":3})",
                            R"(log Two {"LeagueNumber":3,"k":"v"})", "progression Bare", "progression Low -99.0"));

    AnalyticsEventsHandler::TrackLeagueComplete(1, 0, 0);
    EXPECT_THAT(Sent(), testing::IsSupersetOf({"social League1Completed", "attribution league1Token"}));
    AnalyticsEventsHandler::TrackLeagueComplete(11, 0, 0);
    EXPECT_THAT(Sent(), testing::SizeIs(3));
}

TEST_F(Analytics, AdvertisementsAreCountedByPlacementOnceTheSocialServiceRuns) {
    // Stands in for a recorder whose social service has not started yet. It starts with the next
    // absence.
    const platform::AnalyticsRecorder notYetStarted(dataFolder / "analytics.jsonl");
    AnalyticsEventsHandler::SendAdWatchedEvent("shop");
    EXPECT_THAT(Sent(), IsEmpty());
    pilot.Skip(1);
    // The advertisement from before the start is dropped and not sent later.
    EXPECT_THAT(Sent(), ElementsAre("social activate_app"));

    AnalyticsEventsHandler::SendAdWatchedEvent("shop");
    AnalyticsEventsHandler::SendAdWatchedEvent("wheel");
    // The first advertisement is reported once over all placements, not once for each.
    EXPECT_THAT(Sent(), Contains(testing::StartsWith("log firstAdViewed")).Times(1));
    // This is the second for the shop, so the count is 2: the one at the wheel has its own count,
    // and the one before the start was never counted.
    AnalyticsEventsHandler::SendAdWatchedEvent("shop");
    EXPECT_THAT(Sent(), ElementsAre(R"(social content_viewed 2.0 {"content_type":"AD_shop"})",
                                    R"(attribution adWatchedToken {"count":"2","place":"shop"})",
                                    R"(log RewardAd {"count":2,"place":"shop"})"));
}

TEST_F(Analytics, ThePurchaseThatStandsForASecondIsReported) {
    Backend().SendStoreAnalitics({"pack1", "store.pack1", "t1", 0.99, "USD"});
    pilot.Wait(0.5f);
    Backend().SendStoreAnalitics({"starter", "store.starter", "t2", 5.99, "USD"});
    pilot.Wait(0.9f);
    // By now the first purchase is 1.4 seconds old and still has not been sent: the second one has
    // taken its place and started the second anew.
    EXPECT_THAT(Sent(), IsEmpty());

    pilot.Wait(2);
    const auto sent = Sent();
    EXPECT_THAT(sent, testing::SizeIs(13));
    // The price of 5.99 is rounded to 6 for this service, while the progression event below
    // carries it as 599 hundredths.
    EXPECT_THAT(sent, Contains(R"(custom starter_pack {"purchase_id":"t2","amount":50,"price":6,"currency":"USD"})"));
    EXPECT_THAT(sent, Contains(testing::StartsWith(R"(progression Starter Pack {"currency":"USD","amount":599,)")));
}

}  // namespace
}  // namespace game
