/*
 * Plays fights to a loss and checks the loss screen, which has two stages: LossOk leads to the
 * reward, and after it come the ways to the map or to another try. The coins are credited with the
 * loss, already doubled, so the tests read them before the reward is taken and again afterwards.
 * Hunts, adventures and duels differ in what a loss costs: a streak, nothing, or the run.
 */
#include "game/modes/level_failed_script.h"

#include "engine/scene/rect_transform.h"
#include "game/modes/result_test.h"
#include "game/online/backend_communication_handler.h"
#include "game/shell/esc_handler.h"

namespace game {
namespace {

class LossScreen : public ResultTest {
protected:
    // The two checks hold the stages apart: no way to the map before the reward, and no second
    // LossOk after it.
    void GoToSecondStage() {
        Play("wait 0.5");
        EXPECT_FALSE(Shown("LossToMap"));
        Play("tap LossOk\ntake rewards\nwait 1");
        EXPECT_FALSE(Shown("LossOk"));
    }
};

TEST_F(LossScreen, ALostHuntEndsTheStreakAndCanBeTriedAgain) {
    LocalData::QuickFightStreak = 3;
    Play("fight hunt 5\nwait 2");
    // Twice the number of enemies brings 300 before doubling. The lost adventure below, also in
    // league 5, has it once and brings 150.
    Counters().CoinsPickup = 2 * GameplayGenerator::EnemiesInLvlCount;
    Play("lose\nuntil menu loss\nback\nexpect menu loss on");
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_NEAR(LocalData::Coins, 2 * 300, 2) << "doubled, before the reward screen shows it";
    EXPECT_EQ(LocalData::QuickFightStreak, 0);
    EXPECT_FALSE(LocalData::UnfinishedQuickFight);

    GoToSecondStage();
    EXPECT_NEAR(LocalData::Coins, 600, 2);
    // The reference empties when the old level is destroyed. Waiting for that keeps the checks
    // below from reading the ship that was lost.
    const engine::Ref<GameplayGenerator> lost = &Driver();
    Play("tap LossRestart");
    Await([&] { return !lost; });
    Play("wait 2\nexpect menu loss off");
    EXPECT_FALSE(Ship().Dead);
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(LossScreen, ALostAdventurePaysByTheLeagueAndKeepsTheStreak) {
    LocalData::AvatarLvl = 5;
    LocalData::QuickFightStreak = 3;
    Play("fight adventure 2\nwait 2");
    Counters().CoinsPickup = GameplayGenerator::EnemiesInLvlCount;
    Play("lose\nuntil menu loss");
    EXPECT_NEAR(LocalData::Coins, 2 * 150, 2);
    GoToSecondStage();

    const int coins = LocalData::Coins;
    LevelFailedScript& menu = *Ship().EscHandler->failedMenu;
    // Hides the screen and shows it again by hand, after its reward has been paid.
    menu.Hide();
    Play("wait 1");
    menu.Show(true);
    Play("wait 1\ntap LossToMap\nuntil scene Map");
    EXPECT_EQ(LocalData::Coins, coins) << "coming back to the screen pays nothing";
    EXPECT_EQ(LocalData::QuickFightStreak, 3);
    EXPECT_EQ(LocalData::GetAdvantureTokens(2), -1);
}

TEST_F(LossScreen, ALostDuelShowsThePlayersRowAmongAllThePrizes) {
    LocalData::AvatarLvl = 15;
    LocalData::CurrentPlaceInLeague = 12;
    Play("fight league\nlose\nuntil menu loss");
    // Place 12 has eleven ships above it and the prizes of places 1, 3, 7 and 11, so the player's
    // row has index 15.
    EXPECT_EQ(Outline("Loss").substr(0, 21), "PSSPSSSSPSSSSPSYsspss");
    const engine::Rect view = Named("Loss").Find("Table")->Frame()->WorldArea();
    EXPECT_TRUE(view.Contains(RowsOf("Loss")[15]->Owner().Position()));
    // The table's edges fall between rows, so no sliver of a row peeks in.
    for (const LeagueTableEntry* row : RowsOf("Loss")) {
        // A row cut by the table's edge would have a visible part lower than itself. Rows wholly
        // outside are skipped.
        const engine::Rect area = row->Owner().Frame()->WorldArea(), seen = area.Intersection(view);
        if (!seen.Empty()) {
            EXPECT_NEAR(seen.Size().y, area.Size().y, 0.5f) << TextOf(*row->Owner().Find("Name"));
        }
    }
    EXPECT_EQ(LocalData::Coins, 2 * 10);
    EXPECT_FALSE(LocalData::UnfinishedLeagueFight);
    GoToSecondStage();
    Play("tap LossToMap\nuntil scene Map");
    EXPECT_EQ(LocalData::CurrentPlaceInLeague, 12);
}

TEST_F(LossScreen, TheCounterTutorialsDuelPaysAPackAndOffersNoSecondTry) {
    LocalData::ContrTutorComplete = false;
    LocalData::ContrTutorOpponentSwapped = true;
    Play("fight league 2");
    // Changed after the fight has begun and before the loss, so that the loss is counted as one to
    // the lesson's opponent.
    BackendCommunicationHandler::instance->LeagueHighscorePlayers().back().ShipId = ItemId::kAirship;
    Play("lose\nuntil menu loss");
    GoToSecondStage();
    EXPECT_FALSE(Shown("LossRestart"));
    EXPECT_TRUE(LocalData::DiedFromContrTutorOpponent);

    EXPECT_EQ(CountItems(ItemId::kSniper, 1), 2);
    const auto& hulls = InventoryScript::hullsInventory.itemsList;
    // Looks for a hull of tier 1, which tells the one from the pack apart from the boat.
    const auto hull = std::ranges::find(hulls, 1, &InventoryItem::tier);
    ASSERT_NE(hull, hulls.end());
    EXPECT_NE(hull->GetId(), ItemId::kBoat);
    EXPECT_EQ(hull->GetActiveSlotsCount(), 2);
    EXPECT_FLOAT_EQ(hull->hpFromNominal, 1);
    EXPECT_FALSE(hull->hullData.shield);
    Play("tap LossToMap\nuntil scene Map");
}

}  // namespace
}  // namespace game
