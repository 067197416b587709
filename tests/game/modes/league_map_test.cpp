/*
 * Plays the league map by script, from the harbor to the map and on to a league's end, a duel or a
 * prestige, then compares what the player owns, what was saved and what is on screen. StandAt
 * writes league and place straight into LocalData, so it usually comes before the map opens.
 * OpenMap waits for the harbor first and can therefore follow a step that ends there. The last two
 * tests roll league boxes and fixed drops directly, without the map.
 */
#include "game/modes/league_prizes.h"
#include "game/modes/league_test.h"
#include "game/modes/map_ui_script.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/rewards/fixed_drop.h"
#include "game/shell/dialogs_menu.h"
#include "game/shell/esc_handler.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/state/inventory_script.h"
#include "game/state/pig_hunt_data.h"

namespace game {
namespace {

class LeagueMapTest : public LeagueTest {
protected:
    // Hulls and cats add up to one number, so a test can compare it before and after a reward
    // without knowing which kind was drawn.
    static size_t ItemsOwned() {
        return InventoryScript::hullsInventory.itemsList.size() + InventoryScript::catsInventory.itemsList.size();
    }
};

TEST_F(LeagueMapTest, AWonLeaguePlaysItsWholeEndAndPaysOnce) {
    StandAt(1, 1);
    Play("until menu league_end");
    const size_t itemsBefore = ItemsOwned();
    EXPECT_EQ(TextOf("LeagueEnd/Ribbon/Title"), "League 1 is won!");
    Play("tap SailOn\nread dialog");
    Play("take rewards");
    // The first card is taken above, so two more rounds follow. Backing out between cards must
    // leave the map up and the duel button hidden.
    for (int card = 1; card < 3; ++card) {
        Play("back\nexpect menu map on");
        EXPECT_FALSE(Shown("MapFight")) << "after card " << card;
        // Quitting now would lose nothing.
        Play("expect saved prev_league_result_numb 1\nexpect saved ruby absent");
        Play("take rewards");
    }

    // Such a box doubles its money, and gives it whole.
    Play("until menu open_lootbox\nexpect saved prev_league_result_numb -1\nexpect saved ruby 20\ntap OpenBox");
    Play("take rewards");
    Play("until menu harbor\nexpect menu map off");
    EXPECT_EQ(LocalData::AvatarLvl, 2);
    EXPECT_EQ(LocalData::Rubies, 20);
    EXPECT_EQ(LocalData::Coins, 2 * engine::ToInt(PigHuntData::PiastresAmount));
    // Seven is also the size that the box test below demands of a league's box.
    EXPECT_EQ(ItemsOwned(), itemsBefore + 7);

    OpenMap();
    EXPECT_EQ(TextOf("Stop2/Standing/Place/Value"), "Place 11");
    EXPECT_TRUE(Shown("League1/Ground/Seal/Crown"));
    EXPECT_FALSE(Shown("Stop1/Prizes/Box"));
    EXPECT_FALSE(Shown("League4/Ground/Seal/Lock"));
    EXPECT_TRUE(Shown("League5/Ground/Seal/Lock"));
    Play("back\nuntil menu harbor");
}

TEST_F(LeagueMapTest, TheLastLeagueLeadsStraightToPrestigeBeforeItsPrize) {
    StandAt(15, 1);
    Play("until menu league_end\ntap SailOn\nuntil menu prestige 3\nexpect menu dialog off");
    // League 15 is the last, so the climb past it must not count the entry dialog of a league 16
    // as read.
    EXPECT_FALSE(DialogsMenu::IsComplete("LeagueEnter_16"));
    Named("PrestigeConfirm").Get<BaseUIMenu>()->escHandler->BackByStack();
    OpenMap();
    EXPECT_EQ(LocalData::Rubies, 0);
    EXPECT_FALSE(Shown("MapFight"));
    Play("tap MapPrestige\nuntil menu prestige");
}

TEST_F(LeagueMapTest, AfterAPrestigeTheMarkerSailsHomeAndTheRewardsLeadToTheHarbor) {
    StandAt(16, 39);
    OpenMap();
    MapUIScript& map = *Named("LeagueMap").Get<MapUIScript>();
    // The map was opened for league 16. The data moves under it here, so the marker has a way to
    // sail once the prestige is confirmed.
    StandAt(1, 7);
    map.escHandler->dropMenu->AddCard(*RollFixedDrop("r_hull_1"));
    map.OnPrestigeConfirmed();
    Play("take rewards\nuntil menu harbor");
    EXPECT_EQ(Named("Waters/Marker").Position(), Named("Stop1").Position());
    OpenMap();
    EXPECT_TRUE(Shown("MapFight"));
}

TEST_F(LeagueMapTest, TheTutorialLeadsFromTheHarborIntoTheFirstDuel) {
    LocalData::StartLvlTutorComplete = false;
    LocalData::LvlUp1Shown = false;
    LocalData::FirstLeagueFightStarted = false;
    Play("read dialog\ntap hand\nuntil menu map\nback\nwait 1.5\nexpect menu league_end off\ntap hand");
    // Done as its duel starts, so that a game ended in the duel does not lead into it again.
    Play("until scene Gameplay\nexpect saved start_lvl_tutorial_complete true");
    EXPECT_TRUE(LocalData::LvlUp1Shown && LocalData::FirstLeagueFightStarted);
    EXPECT_EQ(LocalData::Rubies, 0);
}

TEST_F(LeagueMapTest, ALostFirstDuelLeadsOnToTheHarborsLessons) {
    LocalData::StartLvlTutorComplete = false;
    Play("read dialog\ntap hand\nuntil menu map\ntap hand\nuntil scene Gameplay\nlose\nuntil menu loss");
    Play("wait 1\ntap LossOk\ntake rewards\nwait 1\ntap LossToMap\nuntil scene Map\nwait 3");
    EXPECT_FALSE(EscHandlerMainMenu::InStartLeagueTutor)
        << "the chain goes on, and does not hold the player to the duel";
}

TEST_F(LeagueMapTest, TheFightButtonFirstBringsTheMarkerIntoView) {
    OpenMap();
    // The drags push the chart away from the marker. The check 0.8 seconds after the tap then
    // shows that the table waits for the chart to come back.
    Play("drag 1200 150 100 150\nwait 1\ndrag 1200 150 100 150\nwait 2\ntap MapFight\nwait 0.8");
    Play("expect menu league_table off\nuntil menu league_table 1");
}

TEST_F(LeagueMapTest, TheEdgeOfTheChartLeadsHome) {
    StandAt(15, 30);
    OpenMap();
    Play("drag 1200 150 100 150\nwait 2\ntap Uncharted\nuntil menu uncharted\ntap ToHarbor\nuntil menu harbor");
    OpenMap();
}

TEST_F(LeagueMapTest, APrizeBoxHoldsWhatItsLeagueUnlocksAndFillsUpByChance) {
    Play("until menu harbor");
    const struct {
        int won, next;
        // In the first case league 3 is won and 4 comes next: items 0 and 1 are of tier 4, the
        // other five of tiers 1 to 3. After league 15 the next is 1, which leaves tier 0 for those
        // five. With kNone the first item may have any id.
        int firstId, firstTier, secondTier, lowestTier;
    } cases[] = {{3, 4, ItemId::kBandolierPiercing, 4, 4, 1},
                 {6, 7, ItemId::kBerserk, 7, 7, 4},
                 {8, 9, ItemId::kNone, 9, 9, 6},
                 {15, 1, ItemId::kNone, 1, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.won);
        LocalData::AvatarLvl = c.next;
        const std::vector<InventoryItem> items = RollLeagueWinLootbox(c.won, c.next).items;
        ASSERT_EQ(items.size(), 7u);
        EXPECT_TRUE(c.firstId == ItemId::kNone || items[0].GetId() == c.firstId);
        EXPECT_EQ(items[0].tier, c.firstTier);
        EXPECT_EQ(items[1].tier, c.secondTier);
        for (size_t i = 2; i < items.size(); ++i) EXPECT_TRUE(items[i].tier >= c.lowestTier && items[i].tier < c.next);
    }
}

TEST_F(LeagueMapTest, AFixedDropNamesAsMuchOfItsItemAsItLikes) {
    Play("until menu harbor");
    EXPECT_EQ(RollFixedDrop("hull_slot_3")->GetActiveSlotsCount(), 3);
    EXPECT_EQ(RollFixedDrop("cat_12")->tier, 12);
    EXPECT_FALSE(RollFixedDrop("parrot_1_2"));

    // The name asks for a rare hull with id 2, tier 10 and four active slots. A shorter name such
    // as cat_12 fixes the tier alone.
    const InventoryItem hull = *RollFixedDrop("r_hull_2_10slot_4");
    EXPECT_EQ(std::tuple(hull.GetId(), hull.tier, hull.GetActiveSlotsCount(), hull.IsRare()),
              std::tuple(2, 10, 4, true));
}

}  // namespace
}  // namespace game
