/*
 * Drives the daily missions screen from earning a mission to claiming, swapping and renewing the
 * set. GiveMissions fixes the list, scripted taps act on it, and the checks read both the stored
 * missions and the rows on screen. Claiming passes through the reward screen and back, so a check
 * that follows sees the list already redrawn. Advertisements are tried both left early and watched
 * to the end, since only the latter may change anything.
 */
#include <gmock/gmock.h>

#include "game/rewards/harbor_menus_test.h"
#include "game/rewards/mission_rewards.h"
#include "game/rewards/ui_mission_view.h"

namespace game {
namespace {

using testing::EndsWith;

class MissionsScreen : public HarborMenusTest {
protected:
    static size_t RowCount() { return Named("Missions").GetAllInChildren<UiMissionView>().size(); }
    // Waits for the missions screen to return, so that rows and prices can be read straight
    // afterwards.
    void Claim() { Play("tap Claim\ntake rewards\nuntil menu missions"); }
};

TEST_F(MissionsScreen, AMissionWonInAFightIsClaimedOnceAndEarnsTheCrate) {
    GiveMissions({{"Mission_WinFight_PigHunt", 1, true}, {"Mission_Fuse_Cat", 3}});
    // One short of the crate's 20: the claim below makes it 20, and OpenCrate appears.
    LocalData::CompleteDailyMissionsCount = 19;
    Play("ship boat 1\nfight hunt\nshoot pigs\nuntil menu win 3\ntake rewards\nwait 1\ntap WinExit\nuntil scene Map");
    Play("until menu harbor\nwait 1");
    EXPECT_TRUE(Shown("OpenMissions/Waiting"));
    Open("OpenMissions", "missions");
    EXPECT_FALSE(Shown("OpenCrate"));

    const int rubies = LocalData::Rubies;
    Claim();
    EXPECT_EQ(LocalData::Rubies, rubies + 5);
    // The claimed mission leaves the list, and the unfinished cat mission remains.
    EXPECT_EQ(RowCount(), 1);

    const size_t items = ItemCount();
    Play("tap OpenCrate\nuntil menu open_lootbox\ntap OpenBox\ntake rewards\nuntil menu missions");
    EXPECT_EQ(ItemCount(), items + 4);
    // Opening the crate uses up the 20 completed missions. The badge in the harbor goes too, as
    // nothing is left to claim.
    EXPECT_EQ(TextOf("CrateBar/Value"), "0/20");
    Play("back\nuntil menu harbor");
    EXPECT_FALSE(Shown("OpenMissions/Waiting"));
}

TEST_F(MissionsScreen, TheTutorialEndsWithTheFirstClaim) {
    LocalData::DailyMissionTutorComplete = false;
    // The last field is progress, so the tutorial mission is at 1 of 1 and ready to claim, while
    // the other is at 0 of 3.
    GiveMissions({{"Mission_Fuse_Cat", 3}, {"Mission_Fuse_Hull_Tutorial", 1, false, 1}});
    Play(
        "until menu daily_mission_tip\ntap hand\nuntil menu missions\nback\nwait 1\nexpect menu daily_mission_tip off");
    Play("tap hand\ntake rewards\nuntil menu missions\nexpect menu tutorial off");
    EXPECT_TRUE(LocalData::DailyMissionTutorComplete);
    EXPECT_EQ(LocalData::Coins, 2 * MissionCoinReward()) << "the reward screen doubles coins";
    // The close button and the wheel must work again, which shows that the tutorial has let go of
    // the harbor.
    Play("tap Missions/SafeArea/Panel/Close\nuntil menu harbor\nwait 1\ntap OpenWheel\nuntil menu wheel");
}

TEST_F(MissionsScreen, OnlyAWatchedAdvertisementSwapsAMission) {
    // Progress of 2 makes a loss visible: an advertisement left early must keep it, and the
    // replacement must start from 0.
    const Mission unwanted{"Mission_Fuse_Cat", 3, false, 2};
    GiveMissions({unwanted});
    Open("OpenMissions", "missions");
    LeaveAdEarly("Swap");
    EXPECT_THAT(Missions(), testing::ElementsAre(unwanted));

    WatchAd("Swap");
    ASSERT_EQ(Missions().size(), 1);
    EXPECT_NE(Missions()[0].key, unwanted.key);
    EXPECT_EQ(TextOf("Rows/MissionView/Progress/Value"), fmt::format("0/{}", Missions()[0].target));
    EXPECT_FALSE(CustomizationHandler::inFuseProcess);
}

TEST_F(MissionsScreen, AdvertisementsCheapenANewSetUntilItIsFree) {
    GiveMissions({{"Mission_Fuse_Cat", 1, false, 1}});
    LocalData::AdsGetNewDailyMissionsTarget = 1;
    Open("OpenMissions", "missions");
    // The offer of a new set stays hidden until the last mission is claimed.
    EXPECT_FALSE(Shown("NewSetForAds"));
    Claim();
    LeaveAdEarly("NewSetForAds");
    EXPECT_THAT(TextOf("NewSetForRubies/Price"), EndsWith("10"));

    // The first advertisement counts as 1 of 2 and halves the ruby price from 10 to 5. The second
    // brings three new missions without rubies, and the offer disappears.
    WatchAd("NewSetForAds");
    EXPECT_THAT(TextOf("NewSetForAds/Offer/Price"), EndsWith("1/2"));
    EXPECT_THAT(TextOf("NewSetForRubies/Price"), EndsWith("5"));
    EXPECT_EQ(RowCount(), 0);

    WatchAd("NewSetForAds");
    EXPECT_EQ(RowCount(), 3);
    EXPECT_FALSE(Shown("NewSetForAds") || CustomizationHandler::inFuseProcess);
}

TEST_F(MissionsScreen, RubiesBuyANewSetOrLeadToTheShop) {
    GiveMissions({});
    // The set costs 5 here. With 4 the tap leads to the shop and the list stays empty; the one
    // ruby added below makes it exactly enough.
    LocalData::Rubies = 4;
    Open("OpenMissions", "missions");
    Play("tap NewSetForRubies\nuntil menu shop\nback\nuntil menu missions");
    EXPECT_EQ(RowCount(), 0);

    ++LocalData::Rubies;
    Play("tap NewSetForRubies");
    EXPECT_EQ(RowCount(), 3);
    EXPECT_EQ(LocalData::Rubies, 0);
}

}  // namespace
}  // namespace game
