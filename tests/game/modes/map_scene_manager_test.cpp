/*
 * Plays scripted arrivals in the harbor and checks which screens come up, in what order, and what
 * the saved state holds at each stop. The chain cases share HarborTest: Play runs a script to its
 * end, the expectations then read static state such as LocalData, and ReturnFromAFight makes the
 * next arrival. The reinstall cases build their own pilots, because the data folder has to be
 * deleted between two runs of the game.
 */
#include <algorithm>
#include <functional>

#include "engine/core/host.h"
#include "game/harbor/harbor_test.h"
#include "game/harbor/harbor_ui_script.h"
#include "game/shell/esc_handler_main_menu.h"

namespace game {
namespace {

using testing::ElementsAre;
using Chain = HarborTest;

/// The chest's picture has the jewels that a box gets at level 2, whether or not the harbor shows meanwhile.
bool ShowsJewels(const engine::Object& chest) {
    // The lambda calls itself for the children, so it needs a spelled-out std::function type; auto
    // could not be used inside its own initializer. An inactive object ends the search of its
    // branch, so jewels under a hidden parent do not count.
    const std::function<bool(const engine::Object&)> shows = [&](const engine::Object& object) {
        if (!object.ActiveSelf()) return false;
        return object.name == "DetailBoxJewels" ||
               std::ranges::any_of(object.Children(), [&](const engine::Object* child) { return shows(*child); });
    };
    return shows(chest);
}

TEST_F(Chain, ShowsWhatIsDueInOrderAndNothingTwice) {
    Play(R"(set gdprShown bool false
            set current_avatar_lvl int 3
            set need_feedback bool true
            chest 0 0 0
            chest 1 0 2
            set new_lootbox_idx int 0
            set upgr_lootbox_idx int 1
            until menu consent)");
    EXPECT_THAT(HarborUIScript::newLootboxesIdxes, ElementsAre(0));

    // Two seconds are enough to present the new box but not the upgrade; the jewels are due within
    // the further 1.5, which makes 3.5 seconds after the tap.
    Play("tap DeclineConsent\nwait 2");
    EXPECT_TRUE(HarborUIScript::newLootboxesIdxes.empty());
    EXPECT_FALSE(ShowsJewels(Named("Chest1"))) << "the old level shows until its turn";
    EXPECT_EQ(Box(1).lvl, 2) << "though the box has the new one all along";
    Play("wait 1.5");
    EXPECT_TRUE(ShowsJewels(Named("Chest1")));
    EXPECT_THAT(pilot::VisibleMenus(), ElementsAre());

    Play("until menu feedback\ntap Feedback/SafeArea/Panel/Close\nuntil menu rate");
    EXPECT_FALSE(EscHandlerMainMenu::RequiredStuffShown);
    Play("tap Rate/SafeArea/Panel/Close\nuntil menu harbor");

    // The first arrival used everything up, so the second has to reach the harbor without a single
    // tap.
    ReturnFromAFight();
    Play("until menu harbor 1");
    EXPECT_EQ(Box(1).lvl, 2);
}

TEST_F(Chain, ALeagueWonEndsBeforeTheHarborAndPutsOffTheRating) {
    // Level 3 is also the level at which the test above gets the rating screen, so it is the
    // league's end that leaves RateShown unset here.
    Play("set current_avatar_lvl int 3\nset place_in_league int 1\nuntil menu league_end\nexpect menu harbor off");
    EXPECT_EQ(LocalData::AvatarLvl, 4);
    EXPECT_FALSE(LocalData::RateShown);
}

TEST_F(Chain, NewsOfAnEmptySlotDoesNotHoldItUp) {
    Play("set new_lootbox_idx int 2\nset upgr_lootbox_idx int 9\nuntil menu harbor 5");
}

TEST_F(Chain, OpensABoxThatRanOutDuringAFight) {
    Play("chest 2 0 0 20\nuntil menu harbor");
    ReturnFromAFight(600);
    Play("until menu open_lootbox\nexpect menu harbor off");
    // The box is emptied and its coins are booked before OpenBox is tapped, so the screens that
    // follow present coins that the player already has.
    EXPECT_TRUE(Box(2).IsEmpty());
    EXPECT_EQ(LocalData::Coins, 2 * 100) << "doubled, before the reward screen shows it";

    Play(
        "tap OpenBox\nuntil menu rewards\nwait 6\ntap Take\nwait 6\ntap Take\nuntil menu extra_item\ntap "
        "ExtraItem/SafeArea/Panel/Close\nuntil menu harbor");
    EXPECT_THAT(pilot::VisibleMenus(), ElementsAre("harbor"));
}

TEST_F(Chain, WithoutANetworkItWaitsAtTheConnectionMessageUntilARetrySucceeds) {
    // Neither back nor a retry without a network may close the message; the 1.5 seconds let that
    // retry fail before the screen is checked.
    Play(R"(network off
            until menu connection
            back
            tap RetryConnection
            wait 1.5
            expect menu connection on
            expect menu harbor off
            network on
            tap RetryConnection
            until menu harbor)");
    EXPECT_THAT(pilot::VisibleMenus(), ElementsAre("harbor"));
}

TEST_F(Chain, ANewPlayerNeedsNoNetwork) {
    Play("set quickfight_tutr_complete bool false\nnetwork off\nuntil menu dialog\nexpect menu connection off");
}

TEST_F(Chain, UploadsOnArrivalButNotTwiceInTenMinutes) {
    Play("until menu harbor");
    const DateTime first = LocalData::LastCloudSaveTime;
    ASSERT_FALSE(first.IsNever());

    // The absences add up: 560 seconds after the first upload are under the limit of 600, and 40
    // more reach it. The order matters, since both rounds compare with the same first time.
    for (auto [seconds, uploads] : {std::pair{560, false}, {40, true}}) {
        ReturnFromAFight(seconds);
        Play("until menu harbor");
        EXPECT_EQ(LocalData::LastCloudSaveTime.Get() != first, uploads) << seconds;
    }
}

TEST_F(Chain, QuitEndsTheGame) {
    Play("until menu harbor\nback\nuntil menu exit");
    ASSERT_FALSE(engine::Host::quitRequested);
    Play("tap Quit");
    EXPECT_TRUE(engine::Host::quitRequested);
}

TEST(Reinstall, OffersTheSaveAndOpensOnTheHarborAsItWasLeft) {
    const TempFolder folder;
    const pilot::PilotSettings settings{.dataFolder = folder / "data"};
    ShipSetupData ship;
    {
        // The scope ends this game before its folder is deleted and the next pilot starts.
        pilot::Pilot before(settings);
        pilot::RunScript(before, "include busy_harbor\nset money float 1234\nuntil menu harbor\nwait 1", "before");
        ship = LocalData::PlayerShipSetup;
    }
    std::filesystem::remove_all(settings.dataFolder);

    pilot::Pilot after(settings);
    pilot::RunScript(after, "until menu restore", "after");
    // Without this zero, the 1234 below could not be credited to the restored save.
    ASSERT_EQ(LocalData::Coins, 0);
    pilot::RunScript(after, "tap RestoreSave\nuntil menu harbor\nwait 1", "after");

    EXPECT_THAT(pilot::VisibleMenus(), ElementsAre("harbor"));
    EXPECT_EQ(LocalData::Coins, 1234);
    EXPECT_EQ(LocalData::PlayerShipSetup.Get(), ship);
    EXPECT_THAT(pilot::DescribeScreen(), testing::AllOf(testing::HasSubstr("Whiskers"), testing::HasSubstr("League: 2"),
                                                        testing::HasSubstr("1h 14m")));
}

TEST(Reinstall, KeepsTheLevelThatAChestWasStillToPresentWhenTheGameWentToTheCloud) {
    const TempFolder folder;
    const pilot::PilotSettings settings{.dataFolder = folder / "data"};
    {
        pilot::Pilot before(settings);
        pilot::RunScript(before, "include veteran\nchest 0 0 2\nset upgr_lootbox_idx int 0\nuntil menu harbor\nwait 3",
                         "before");
    }
    std::filesystem::remove_all(settings.dataFolder);
    {
        pilot::Pilot after(settings);
        pilot::RunScript(after, "until menu restore\ntap RestoreSave\nuntil menu harbor\nwait 3", "after");
    }
    // A third start on the same folder, not deleted this time, so the level has to come from what
    // the restored game saved.
    pilot::Pilot reopened(settings);
    pilot::RunScript(reopened, "until menu harbor\nwait 3", "reopened");
    EXPECT_EQ(InventoryScript::lootboxesInventory.lootboxesList.at(0).lvl, 2);
}

}  // namespace
}  // namespace game
