/*
 * Checks how the game keeps the server's time and how a request for it is repeated after failing.
 * The fixture counts request starts and completions, and Take hands over the count since the last
 * Take, so a test has to drain what its own SyncClock caused before counting anew. Skip stands for
 * time spent away from the game, while Wait lets the game run.
 */
#include "game/online/notification_handler.h"
#include "game/online/online_test.h"

namespace game {
namespace {

class ServerClock : public OnlineTest {
protected:
    static double SecondsAhead() { return (Backend().ServerTime() - DateTime::UtcNow()).TotalSeconds(); }

    EventCount started{Handler::OnVersionCheckStarted};
    EventCount completed{Handler::OnVersionCheckComplete};
};

TEST_F(ServerClock, TakesTimeAndVersionFromTheAnswer) {
    ScriptedBackend server;
    EXPECT_FALSE(Handler::VerChecked());
    SyncClock();
    EXPECT_THAT(server.TakeRequests(backend::kServerTime), testing::ElementsAre(R"({"ver":124})"));
    EXPECT_EQ(Backend().ServerTime().ToIso(), "2030-05-06T07:08:09Z");
    EXPECT_TRUE(Backend().VerIsUpToDate());
    EXPECT_TRUE(Handler::VerChecked());

    server.AnswerEncrypted(backend::kServerTime, "2030-05-06T07:08:09Z|125");
    // 100 seconds away is longer than the clock is carried over, so the return asks the server
    // again and receives the scripted answer. Its version 125 against the game's 124 is still a
    // good response, only not an up-to-date one.
    pilot.Skip(100);
    pilot.Wait(kMoment);
    EXPECT_TRUE(Backend().CheckVersionResponseOk());
    EXPECT_FALSE(Backend().VerIsUpToDate());
}

TEST_F(ServerClock, KeepsPaceInAPauseAndWhileAnUnfocusedWindowPlaysOn) {
    SyncClock();
    engine::Time::SetScale(0);
    pilot.Wait(300);
    EXPECT_NEAR(SecondsAhead(), 0, 1);

    pilot.SetFocus(false);
    pilot.Wait(30);
    pilot.SetFocus(true);
    pilot.SetFocus(true);
    EXPECT_NEAR(SecondsAhead(), 0, 1);
    EXPECT_EQ(started.Take(), 1);
}

TEST_F(ServerClock, IsCarriedOverAShortAbsenceAndAskedForAfterALongOne) {
    const struct {
        // Whole seconds decide: 45.9 counts as 45 and is carried, 46 is not. An absence for an
        // advertisement is carried up to 180, and a clock that went backwards is never carried.
        double away;
        bool forAd, carried;
    } cases[] = {{45.9, false, true}, {46, false, false}, {180.9, true, true}, {181, true, false}, {-1, false, false}};
    for (const auto [away, forAd, carried] : cases) {
        SCOPED_TRACE(away);
        SyncClock();
        started.Take();
        NotificationHandler::PauseForAds = forAd;
        const DateTime before = Backend().ServerTime();
        pilot.Skip(away);

        EXPECT_EQ(Backend().TimeSynced(), carried);
        EXPECT_EQ(started.Take(), carried ? 0 : 1);
        // An uncarried clock stands where it was until the answer comes, hence the difference of
        // 0.
        EXPECT_EQ((Backend().ServerTime() - before).WholeSeconds(), carried ? static_cast<int>(away) : 0);
    }
}

TEST_F(ServerClock, BringsTheOpeningLootboxUpToDate) {
    SyncClock();
    Lootbox& box = InventoryScript::lootboxesInventory.lootboxesList[1];
    box = {.openingStartTime = Backend().ServerTime().Pack(), .secToOpen = 3600};

    pilot.Skip(40);
    EXPECT_EQ(box.secLeftToOpen, 3560);
    // 960 seconds are too many to carry, so the box is right only after the new answer: 3600 - 40
    // - 960 = 2600.
    pilot.Skip(960);
    pilot.Wait(kMoment);
    EXPECT_EQ(box.secLeftToOpen, 2600);
}

TEST_F(ServerClock, AnAutomaticRequestRepeatsUntilItGetsThrough) {
    pilot.SetNetwork(false);
    Backend().CheckGameVersion(false);
    Backend().CheckGameVersion(true);
    pilot.Wait(5);
    EXPECT_EQ(started.Take(), 3);
    EXPECT_EQ(completed.Take(), 3);

    pilot.SetNetwork(true);
    pilot.Wait(10);
    EXPECT_TRUE(Backend().TimeSynced());
    // Exactly one start shows that the repeating ends with the first success.
    EXPECT_EQ(started.Take(), 1);
}

TEST_F(ServerClock, ARetryButtonTakesASecondAndIsNotRepeated) {
    pilot.SetNetwork(false);
    Backend().CheckGameVersion(true);
    pilot.Wait(1);
    EXPECT_EQ(completed.Take(), 0);
    pilot.Wait(10);
    EXPECT_EQ(completed.Take(), 1);
}

}  // namespace
}  // namespace game
