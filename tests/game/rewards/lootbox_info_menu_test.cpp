/*
 * Plays the screen of a single harbor box through scripted taps, then checks rubies, box state and
 * saved time. Tests put boxes into slots with the chest command and read the outcome from
 * LocalData, Boxes() and the texts on screen. The ruby prices form one scale across the tests: 20
 * for a box that has not started, 10 for half an hour left, 1 for a few seconds. A watched
 * advertisement takes 1800 seconds off instead. A second fixture starts the game anew at several
 * screen sizes to check where a tutorial tip lies.
 */
#include "game/rewards/lootbox_info_menu.h"

#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/geometry.h"
#include "game/online/backend_communication_handler.h"
#include "game/rewards/harbor_menus_test.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/time_texts.h"
#include "game/state/constants.h"
#include "pilot/script.h"
#include "platform/ads/advertisements.h"
#include "support/scene_helpers.h"

namespace game {
namespace {

using testing::EndsWith;

class LootboxInfo : public HarborMenusTest {
protected:
    /// By the server's clock, as a restart would find it.
    static int SavedSecondsLeft() {
        // Loading replaces the boxes in memory with the saved ones, so a change that was not saved
        // shows up as a wrong count. The result covers slot 0 alone.
        InventoryScript::LoadLootboxes();
        const auto& backend = *BackendCommunicationHandler::instance;
        backend.RefreshLootboxes(true);
        return Boxes()[0].SecondsLeftAt(backend.ServerTime());
    }
};

TEST_F(LootboxInfo, TheTutorialLeadsToAnOpenedBoxAndLeavesNoOtherWay) {
    LocalData::OpenBoxTutorComplete = false;
    LocalData::Rubies = 20;
    Play("chest 0 0 0\nset new_lootbox_idx int 0\nread dialog\ntap hand\nuntil menu lootbox_info");
    EXPECT_FALSE(Shown("Upgrade"));
    // The back key must leave the screen up, because the lesson continues from its buttons.
    Play("back\nwait 1\nexpect menu lootbox_info on\ntap hand\nread dialog\nuntil menu speedup_box_tip");
    Play("tap hand\nuntil menu open_lootbox\nexpect menu tutorial off\nexpect menu speedup_box_tip off");
    Play("tap OpenBox\ntake rewards\nwait 2");
    EXPECT_EQ(LocalData::Rubies, 0);
    EXPECT_TRUE(Boxes()[0].IsEmpty() && LocalData::OpenBoxTutorComplete);
    EXPECT_FALSE(EscHandlerMainMenu::InOpenLootboxTutorial);
}

// The box has 1800 seconds left, so finishing it costs 10 of the 20 rubies, half of what the box
// in the lesson above costs.
TEST_F(LootboxInfo, TheTutorialGoesOnWithABoxThatIsAlreadyOpening) {
    LocalData::OpenBoxTutorComplete = false;
    LocalData::Rubies = 20;
    Play("chest 0 0 0 1800\nset new_lootbox_idx int 0\nread dialog\ntap hand\nread dialog\ntap hand");
    Play("until menu open_lootbox");
    EXPECT_EQ(LocalData::Rubies, 10);
}

TEST_F(LootboxInfo, UpgradesCostMoreEachTimeAndLengthenTheWait) {
    LocalData::Rubies = 90;
    GiveMissions({{"Mission_Lootbox_Upgrades", 9}, {"Mission_Lootbox_MaxUpgrade", 9}});
    Play("chest 0 0 0");
    Open("Chest0", "lootbox_info");
    // The upgrades cost 20, 30 and 40 rubies, which takes 90 down to 70, 40 and 0. From row to row
    // the wait grows by half an hour.
    const struct {
        int rubies;
        const char* wait;
    } steps[] = {{70, "1h 30m"}, {40, "2h 00m"}, {0, "2h 30m"}};
    for (const auto& [rubies, wait] : steps) {
        // Neither the start nor the back key works while the effect plays.
        Play("tap Upgrade\nwait 0.3\ntap Unlock\nback\nwait 2");
        EXPECT_EQ(LocalData::Rubies, rubies);
        EXPECT_THAT(TextOf("Unlock/Caption"), EndsWith(wait));
    }
    // The third upgrade is the last, so its button goes. One mission counts every upgrade and
    // stands at 3, the other counts reaching the top level and stands at 1. Targets of 9 keep both
    // from being completed on the way.
    EXPECT_FALSE(Shown("Upgrade"));
    EXPECT_EQ(Missions()[0].Progress, 3);
    EXPECT_EQ(Missions()[1].Progress, 1);

    Play("tap Unlock");
    // 2h 30m is 9000 seconds, the full wait, counted from the tap on Unlock just before.
    EXPECT_NEAR(SavedSecondsLeft(), 9000, 2);
    EXPECT_EQ(Boxes()[0].lvl, 3);
}

// Box 1 has not started and costs 20 of the 30 rubies. Box 0 has 1800 seconds left and costs the
// remaining 10.
TEST_F(LootboxInfo, RubiesOpenAWaitingBoxForItsWholeTimeAndARunningOneForTheRest) {
    LocalData::Rubies = 30;
    Play("chest 0 0 0 1800\nchest 1 0 0");
    Open("Chest1", "lootbox_info");
    const size_t items = ItemCount();
    // While box 0 is opening, box 1 cannot be started, so ForceOpen is the way to it.
    EXPECT_FALSE(Shown("Unlock"));
    Play("tap ForceOpen\nuntil menu open_lootbox\ntap OpenBox\ntake rewards\nuntil menu extra_item\nback");
    EXPECT_EQ(LocalData::Rubies, 10);
    EXPECT_TRUE(Boxes()[1].IsEmpty() && Boxes()[0].IsOpening());

    Open("Chest0", "lootbox_info");
    Play("tap OpenNow\nuntil menu open_lootbox");
    EXPECT_EQ(LocalData::Rubies, 0);
    // The count runs from before the first box. OpenBox is not tapped for the second one, so its
    // items must already be granted when the opening menu appears.
    EXPECT_EQ(ItemCount(), items + 4);
}

// Five seconds left still cost one ruby, so 5 become 4, while the advertisement button is already
// disabled.
TEST_F(LootboxInfo, RubiesOpenABoxInItsLastSecondsButAnAdvertisementNoLonger) {
    LocalData::Rubies = 5;
    Play("chest 0 0 0 5");
    Open("Chest0", "lootbox_info");
    EXPECT_FALSE(Named("SkipTime").Get<engine::Button>()->interactable);
    Play("tap OpenNow\nuntil menu open_lootbox 1");
    EXPECT_EQ(LocalData::Rubies, 4);
    EXPECT_TRUE(Boxes()[0].IsEmpty());
}

TEST_F(LootboxInfo, TheShopOpenedWhileTheScreenMakesWayForTheBoxStaysOnTheBackStack) {
    LocalData::Rubies = 30;
    Play("chest 0 0 0 1800");
    Open("Chest0", "lootbox_info");
    // AddCurrency is tapped straight after OpenNow, before the opening menu is up. The shop then
    // has to wait beneath the box and its rewards and reappear once they are closed.
    Play("tap OpenNow\ntap AddCurrency\nuntil menu open_lootbox\ntap OpenBox\ntake rewards\nuntil menu extra_item");
    Play("back\nwait 1\nexpect menu shop on\nexpect menu lootbox_info off");
    // One more press ends at the harbor. With exit off, the press did not go through to the
    // question of leaving the game.
    Play("back\nwait 1\nexpect menu shop off\nexpect menu harbor on\nexpect menu exit off");
}

// An upgrade costs 20 and so does the wait just after the start, so 19 rubies lead to the shop
// both times. Unlock itself is free: the box is opening and the rubies are untouched.
TEST_F(LootboxInfo, OneRubyTooFewLeadsToTheShop) {
    LocalData::Rubies = 19;
    Play("chest 0 0 0");
    Open("Chest0", "lootbox_info");
    Play(
        "tap Upgrade\nuntil menu shop\nback\nuntil menu lootbox_info\ntap Unlock\nwait 1\ntap OpenNow\nuntil menu "
        "shop");
    EXPECT_EQ(LocalData::Rubies, 19);
    EXPECT_TRUE(Boxes()[0].lvl == 0 && Boxes()[0].IsOpening());
}

TEST_F(LootboxInfo, OnlyAWatchedAdvertisementTakesHalfAnHourOff) {
    GiveMissions({{"Mission_Lootbox_Speedups", 9}});
    Play("chest 0 0 0 3000");
    Open("Chest0", "lootbox_info");
    LeaveAdEarly("SkipTime");
    // Leaving early takes nothing off. The tolerance of 30 covers the time that passes while the
    // advertisement is up.
    EXPECT_NEAR(SavedSecondsLeft(), 3000, 30);

    WatchAd("SkipTime");
    // 3000 - 1800 = 1200 seconds.
    EXPECT_NEAR(SavedSecondsLeft(), 1200, 30);
    EXPECT_FALSE(CustomizationHandler::inFuseProcess);

    // The half hour is more than the 1200 seconds left, so the box opens by itself. The mission
    // counts the two watched advertisements and not the one left early.
    WatchAd("SkipTime");
    Play("until menu open_lootbox 5");
    EXPECT_EQ(Missions()[0].Progress, 2);
    EXPECT_FALSE(CustomizationHandler::inFuseProcess);
}

// 1806 - 1800 leaves 6 seconds at most, and fewer after the time spent on the advertisement.
// Unlike a box that merely runs down to 5 seconds, this one takes no rubies, although 5 are at
// hand.
TEST_F(LootboxInfo, AnAdvertisementThatLeavesABoxItsLastSecondsLeavesNoRubiesToPay) {
    LocalData::Rubies = 5;
    Play("chest 0 0 0 1806");
    Open("Chest0", "lootbox_info");
    WatchAd("SkipTime");
    ASSERT_FALSE(CustomizationHandler::inFuseProcess);
    ASSERT_TRUE(Boxes()[0].IsOpening());
    EXPECT_FALSE(Named("OpenNow").Get<engine::Button>()->interactable);

    // Nor does the next advertisement, should it come in while the box counts off its last seconds.
    auto& service = platform::Advertisements::Get();
    // Loading and polling let a new advertisement become ready at once, which is the moment a
    // refresh could wrongly enable the buttons again.
    service.Load({platform::AdFormat::Rewarded});
    service.Poll();
    ASSERT_TRUE(Boxes()[0].IsOpening());
    EXPECT_FALSE(Named("OpenNow").Get<engine::Button>()->interactable);
    EXPECT_FALSE(Named("SkipTime").Get<engine::Button>()->interactable);
}

TEST_F(LootboxInfo, WithoutTheServersTimeItOffersARetryAndKeepsAWatchedAdvertisement) {
    Play("chest 0 0 0 3500");
    Open("Chest0", "lootbox_info");
    // The network goes off while the advertisement is up, so the reward arrives when the server's
    // time cannot be had.
    Play("tap SkipTime\nuntil menu ad\nnetwork off\nskip 1000\nwait 20");
    EXPECT_TRUE(Shown("RetryTime"));
    EXPECT_FALSE(Shown("OpenNow") || CustomizationHandler::inFuseProcess);

    Play("network on\ntap RetryTime");
    ASSERT_TRUE(pilot.WaitUntil([] { return LootboxInfoMenu::TimerDecreaseSequenceInProgress; }, 4));
    // The count starts near 2500, which is 3500 - 1000, and runs down to about 700. The screen had
    // shown about 3500 before the advertisement.
    EXPECT_EQ(TextOf("InfoTimer"), FormatTimeSpan(Boxes()[0].secLeftToOpen + Constants::LootboxAdsSkipSeconds))
        << "the count shows the half hour off what the box has now, not off what it showed before the player left";
    Play("wait 4");
    EXPECT_TRUE(Shown("OpenNow"));
    EXPECT_NEAR(SavedSecondsLeft(), 700, 60);
}

// Half an hour is more than the 1200 seconds left, so the price drops to 1 at once, while the
// displayed time is still on its way down to 01s.
TEST_F(LootboxInfo, ThePriceFollowsTheSkipAtOnceWhileTheTimerCountsDown) {
    Play("chest 0 0 0 1200");
    Open("Chest0", "lootbox_info");
    Play("tap SkipTime\nuntil menu ad\nwait 4.6");
    ASSERT_TRUE(LootboxInfoMenu::TimerDecreaseSequenceInProgress);
    EXPECT_NE(TextOf("InfoTimer"), "01s") << "still counting";
    EXPECT_EQ(TextOf("InfoSpeedupPrice"), "Open now 1");
}

// As above, but the player leaves by the back key instead of tapping RetryTime. The half hour must
// be taken off all the same: 3500 - 1000 - 1800 = 700. Both progress flags must be down, or the
// reopened screen would still count as busy.
TEST_F(LootboxInfo, AnAdvertisementWatchedWithoutTheServersTimeKeepsItsMinutesOnceTheScreenIsClosed) {
    Play("chest 0 0 0 3500");
    Open("Chest0", "lootbox_info");
    Play("tap SkipTime\nuntil menu ad\nnetwork off\nskip 1000\nwait 20\nback\nuntil menu harbor\nnetwork on");
    Open("Chest0", "lootbox_info");
    EXPECT_TRUE(Shown("OpenNow"));
    EXPECT_NEAR(SavedSecondsLeft(), 700, 60);
    EXPECT_FALSE(LootboxInfoMenu::TimerDecreaseSequenceInProgress || CustomizationHandler::inFuseProcess);
}

// The size is fixed when a Pilot is made, so each measurement runs its own game instead of sharing
// the one of HarborMenusTest.
class LootboxInfoShapes : public testing::Test, protected SceneHelpers {
protected:
    /// What the tip of the speed-up lesson lies over, of the box's title and picture and the two ways to hurry it.
    static std::vector<std::string> CoveredByTheSpeedUpTip(engine::Vec2 size) {
        pilot::Pilot pilot({.size = size});
        pilot::RunScript(pilot, R"(include veteran
                                   set open_box_tutor_complete bool false
                                   set ruby float 20
                                   chest 0 0 0
                                   set new_lootbox_idx int 0
                                   read dialog
                                   tap hand
                                   until menu lootbox_info
                                   tap hand
                                   read dialog
                                   until menu speedup_box_tip
                                   wait 1)",
                         "speed-up lesson");
        // Measured after the script's last second of waiting, and in screen coordinates, so that
        // objects under different parents can be compared.
        const engine::Rect tip = engine::ScreenAreaOf(Named("Tip_speedup_box/SafeArea/Bubble"));
        std::vector<std::string> covered;
        for (const char* name : {"Panel/Ribbon", "Stand/Box", "OpenNow", "SkipTime"})
            if (tip.Overlaps(engine::ScreenAreaOf(*Named("LootboxInfo").Find(name)))) covered.emplace_back(name);
        return covered;
    }
};

TEST_F(LootboxInfoShapes, TheSpeedUpTipLeavesTheBoxAndItsButtonsInSight) {
    // The shapes are 4:3, 16:9 and 20:9. A failure names the covered objects and the size.
    for (const engine::Vec2 size : {engine::Vec2{1024, 768}, {1280, 720}, {1600, 720}})
        EXPECT_THAT(CoveredByTheSpeedUpTip(size), testing::IsEmpty()) << size.x << "x" << size.y;
}

}  // namespace
}  // namespace game
