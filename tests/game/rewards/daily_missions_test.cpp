/*
 * Follows the daily missions from the first set through refresh, progress, swap, claim and
 * purchase, together with the advertisement box that has a day of its own. The fixture steers two
 * clocks: the device's, which GoTo moves, and the server's, which SyncClock fetches. A refresh
 * needs the server's time, so tests of the daily set synchronise before expecting one. Restart and
 * ForgetGameState drop what is in memory, so that what follows has to come from the saved data.
 */
#include <set>

#include "game/online/online_test.h"
#include "game/rewards/daily_reset.h"
#include "game/rewards/mission_rewards.h"
#include "game/rewards/missions_controller_script.h"
#include "game/state/game_state.h"
#include "game/state/pig_hunt_data.h"

namespace game {
namespace {

using Missions = MissionsControllerScript;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

/// It is noon on the first of March.
class DailyMissions : public OnlineTest {
protected:
    DailyMissions() { AddScene(R"(<object name="Pool" extends="DailyMissions"/>)"); }

    static const std::vector<Mission>& Set() { return Missions::GetActiveMissions(); }
    static std::set<std::string> Keys() {
        std::set<std::string> keys;
        for (const Mission& mission : Set()) keys.insert(mission.key);
        return keys;
    }

    void GoTo(const char* deviceTime) {
        // The jump is the distance from the device's present time, so it can be called repeatedly
        // with later times. A long jump loses the server's time, which is why it is fetched again
        // afterwards.
        pilot.Skip((*DateTime::ParseIso(deviceTime) - DateTime::Now()).TotalSeconds());
        SyncClock();
    }

    /// Empties the set, and tells whether a refresh then fills it.
    static bool Refreshes() {
        // Keys returns a copy, so removing missions from the live set does not disturb the loop.
        for (const std::string& key : Keys()) Missions::RemoveActiveMissionByKey(key);
        Missions::RefreshMissionsIfTimeIsUp();
        return !Set().empty();
    }

    static void Restart(std::vector<Mission> saved) {
        LocalData::ActiveDailyMissions = std::move(saved);
        ForgetGameState();
    }
};

TEST_F(DailyMissions, TheFirstSetWaitsForTheServerAndHoldsTheTutorialsMission) {
    EXPECT_FALSE(Refreshes());
    SyncClock();
    ASSERT_TRUE(Refreshes());
    EXPECT_THAT(Keys(), SizeIs(3));
    // Progress 1 of a target of 1: the tutorial's mission arrives already complete, which is the
    // one counted below.
    EXPECT_EQ(Set()[0], (Mission{"Mission_Fuse_Hull_Tutorial", 1, false, 1}));
    EXPECT_EQ(Missions::GetCompleteMissionsCount(), 1);
    EXPECT_EQ(LocalData::ActiveDailyMissions.Get(), Set());
}

TEST_F(DailyMissions, ANewSetComesAtNineEachMorningAndResetsThePrice) {
    SyncClock();
    ASSERT_TRUE(Refreshes());
    // The prices in this file fit five rubies for each advertisement still to be watched, with the
    // target counted from zero: (4 + 1 - 2) * 5 = 15 here, and (0 + 1 - 0) * 5 = 5 after the
    // reset.
    LocalData::AdsGetNewDailyMissionsTarget = 4;
    LocalData::AdsGetNewDailyMissionsProgress = 2;

    // The day turns at nine by the clock, not 24 hours after the last set: the set taken at 15:00
    // on the ninth gives way 18 hours later. A missed week brings one new set, not several.
    const struct {
        const char* time;
        bool refreshes;
        int price;
    } visits[] = {{"2027-03-02T08:59:50", false, 15},
                  {"2027-03-02T09:00:05", true, 5},
                  {"2027-03-02T23:00:00", false, 5},
                  {"2027-03-09T15:00:00", true, 5},
                  {"2027-03-10T09:00:05", true, 5}};
    for (auto [time, refreshes, price] : visits) {
        GoTo(time);
        EXPECT_EQ(Refreshes(), refreshes) << time;
        EXPECT_EQ(NewMissionSetRubyPrice(), price) << time;
    }
}

TEST_F(DailyMissions, MovingTheDevicesClockAloneBringsNoNewDay) {
    ScriptedBackend backendWhoseClockStands;
    SyncClock();
    ASSERT_TRUE(Refreshes());
    EXPECT_NEAR(RefreshAdsBoxDay().value(), 12 * 3600, 2);

    // The device moves four days ahead while the server repeats its old answer, so noon to
    // midnight is still 12 hours.
    GoTo("2027-03-05T12:00:00");
    EXPECT_FALSE(Refreshes());
    EXPECT_NEAR(RefreshAdsBoxDay().value(), 12 * 3600, 2);
}

TEST_F(DailyMissions, TheAdvertisementBoxStartsAfreshAtMidnight) {
    EXPECT_EQ(RefreshAdsBoxDay(), std::nullopt);
    GoTo("2027-03-01T23:00:00");
    // Takes any reset that is due now, so that the values set next are not cleared by the call
    // that checks them.
    RefreshAdsBoxDay();
    LocalData::AdsTargetIdxForLootbox = LocalData::AdvContainerProgress = 2;
    EXPECT_NEAR(RefreshAdsBoxDay().value(), 3600, 2);
    EXPECT_EQ(LocalData::AdvContainerProgress, 2);

    GoTo("2027-03-02T00:01:00");
    // One minute past midnight leaves 86400 - 60 = 86340 seconds.
    EXPECT_NEAR(RefreshAdsBoxDay().value(), 86'340, 2);
    EXPECT_EQ(LocalData::AdsTargetIdxForLootbox + LocalData::AdvContainerProgress, 0);
}

TEST_F(DailyMissions, ProgressStopsAtTheTargetAndIsSavedAsItIsCounted) {
    Restart({{"Sink", 10, false, 9}, {"Sell", 2}});
    pilot.Skip(1);
    ASSERT_THAT(LocalData::ActiveDailyMissions.Get(), SizeIs(2)) << "a set that was never read was overwritten";

    // Sink goes from 9 to 10 and stays there on the second count, Sell goes from 0 to 1, and Other
    // is not in the set and changes nothing.
    for (const char* key : {"Sink", "Sink", "Sell", "Other"}) Missions::IncrementMissionProgressIfActive(key, 1);
    pilot.Step();  // and killed, with neither a loss of focus nor a quit
    ForgetGameState();
    EXPECT_EQ(Set(), (std::vector<Mission>{{"Sink", 10, false, 10}, {"Sell", 2, false, 1}}));
}

TEST_F(DailyMissions, ASwapBringsAFreshMissionAndAThirdOfThemPayRubies) {
    LocalData::DailyMissionTutorComplete = true;
    Missions::AddNewMissions();
    int rubyMissions = 0;
    for (int i = 0; i < 600; ++i) {
        const auto before = Keys();
        const Mission drawn = Missions::ReplaceActiveMission(Set()[i % 3]);
        ASSERT_FALSE(before.contains(drawn.key));
        ASSERT_THAT(Set(), testing::AllOf(SizeIs(3), Contains(drawn)));
        rubyMissions += drawn.IsRubyReward;
    }
    // 33 percent of 600 draws is 198. The standard deviation is about 11.5, so a margin of 40
    // rarely fails by chance.
    EXPECT_NEAR(rubyMissions, 198, 40);

    // With a single mission to draw from, a swap has to return the one it replaces, and a set
    // holds one mission instead of three.
    Missions::Init({{"Only", 1}}, {});
    Missions::ChangeAllMissions();
    EXPECT_EQ(Missions::ReplaceActiveMission(Set()[0]).key, "Only");
    EXPECT_THAT(Set(), SizeIs(1));
}

TEST_F(DailyMissions, EachCompleteMissionPaysOnceAndTwentyEarnALootbox) {
    Restart({{"Coins", 1, false, 1}, {"Rubies", 1, true, 1}, {"Open", 2, true, 1}});
    LocalData::AvatarLvl = 4;
    LocalData::CompleteDailyMissionsCount = 19;
    EXPECT_FALSE(TakeMissionsLootbox());

    // The second "Coins" finds its mission gone, and "Open" is at 1 of 2 and stays. Two claims on
    // top of 19 would make 21, but the count stops at 20.
    for (const char* key : {"Coins", "Coins", "Rubies", "Open"}) ClaimMission(key);
    PigHuntData::LoadLevelData(4);
    EXPECT_EQ(LocalData::Coins, static_cast<int>(PigHuntData::PiastresAmount * 0.75f));
    EXPECT_EQ(LocalData::Rubies, 5);
    EXPECT_EQ(LocalData::CompleteDailyMissionsCount, 20);
    EXPECT_THAT(LocalData::ActiveDailyMissions.Get(), SizeIs(1));

    EXPECT_EQ(TakeMissionsLootbox().value().leagueNum, 4);
    EXPECT_FALSE(TakeMissionsLootbox());
}

TEST_F(DailyMissions, EachExtraSetCostsOneAdvertisementMoreUpToTen) {
    LocalData::Rubies = 4;
    EXPECT_FALSE(BuyNewMissionSet());
    EXPECT_THAT(Set(), IsEmpty());

    EXPECT_TRUE(CountAdForNewMissionSet());
    EXPECT_THAT(Set(), SizeIs(3));
    // This advertisement is the first of two now needed, so one is left to pay for and the first
    // price below is 5. The next set needs three, hence the step to 15.
    EXPECT_FALSE(CountAdForNewMissionSet());
    LocalData::Rubies = 1000;
    for (int price : {5, 15, 20, 25, 30, 35, 40, 45, 50, 50}) {
        const int before = LocalData::Rubies;
        ASSERT_TRUE(BuyNewMissionSet());
        EXPECT_EQ(before - LocalData::Rubies, price);
    }
}

}  // namespace
}  // namespace game
