/*
 * Opens a league's table from the map and follows it to a duel, a preview or an error screen. The
 * rows mix ships and prizes, and one index serves both the table's entries and its leaguePlayers,
 * so the tests count prize rows too. Tapping a row moors its ship at the berth, where Previewed
 * finds it. Starting a duel runs a roulette up the rows before the battle scene loads, and several
 * tests try to disturb it. The last fixture starts a game of its own for each screen width and
 * measures where the ships are drawn.
 */
#include "game/modes/league_table_menu.h"

#include "engine/core/host.h"
#include "engine/scene/scenes.h"
#include "engine/ui/geometry.h"
#include "game/battle/gameplay_generator.h"
#include "game/battle/player_script.h"
#include "game/harbor/damage_matrix.h"
#include "game/modes/league_table.h"
#include "game/modes/league_table_entry.h"
#include "game/modes/league_test.h"
#include "game/online/backend_communication_handler.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/scene_order_handler.h"
#include "pilot/targets.h"
#include "support/drawn_area.h"
#include "support/played_sounds.h"

namespace game {
namespace {

class LeagueTableMenuTest : public LeagueTest {
protected:
    static LeagueTable& Table() { return *Named("TablePanel/Ranking/Rows").Get<LeagueTable>(); }
    // Null while no ship is moored, as after a tap on a prize row.
    static const PlayerScript* Previewed() { return Named("LeagueStage/Mooring/Berth").GetInChildren<PlayerScript>(); }

    // Positions count y from the bottom of the screen and the tap command from the top, hence the
    // flip: on a screen 720 high, a row at y 500 is tapped at 220. An index past the last row
    // throws.
    void TapRow(int idx) {
        const engine::Vec2 at = Table().entries.at(idx)->Owner().Position();
        Play(fmt::format("tap {} {}\nwait 0.3", at.x, engine::Screen::size.y - at.y));
    }
};

TEST_F(LeagueTableMenuTest, TheRouletteTicksDownToTheRowAboveAndThatShipIsFought) {
    StandAt(3, 9);
    // Starts from another mode, so that the check for kLeague below proves that the duel set it.
    LocalData::FightMode = Fight::kPigHunt;
    OpenMap();
    PlayedSounds sounds;
    Play("tap MapFight\nuntil menu league_table\nwait 0.5");
    // Places 1 to 8 and the prizes of the places 1, 3 and 7 lie above the player.
    ASSERT_EQ(Table().nextOpponentIdx, 10);
    // A copy, because the table goes away with its scene before the opponent is compared.
    const ShipSetupData above = Table().leaguePlayers[10];
    EXPECT_EQ(Table().leaguePlayers[11].NickName, "Whiskers");

    // Nothing that a player does now may stop the roulette or start it over.
    TapRow(2);
    Play("back\nfocus off\nfocus on\nwait 1\nexpect menu league_table on");
    EXPECT_TRUE(LocalData::UnfinishedLeagueFight);
    Play("until scene Gameplay\nuntil menu versus");

    // Eleven rows lie above the player. The prizes of places 3 and 7 are passed without a tick,
    // which leaves nine.
    EXPECT_EQ(std::ranges::count(sounds.Take(), "roulette_tick"), 9) << "the top row and the eight ships";
    EXPECT_EQ(LocalData::FightMode, Fight::kLeague);
    EXPECT_EQ(*GameplayGenerator::OpponentRecord(), above);
}

TEST_F(LeagueTableMenuTest, ARouletteCutShortLeavesTheWayOutAndTheDuelOpen) {
    OpenMap();
    EscHandlerMainMenu& registry = *engine::Scenes::Get().Find<EscHandlerMainMenu>();
    // Both ways of losing the table must end the matchmaking at once and withdraw the mark of an
    // unfinished fight, or the player would be held to a duel that does not come.
    const std::pair<const char*, void (*)(LeagueTableMenu&)> cuts[] = {
        {"by a screen that takes over", [](LeagueTableMenu& table) { table.Hide(); }},
        {"as the table goes away", [](LeagueTableMenu& table) { table.Owner().SetActive(false); }},
    };
    for (const auto& [how, cut] : cuts) {
        SCOPED_TRACE(how);
        Play("tap League1\nuntil menu league_table\nwait 1.5");
        // Taken before the roulette starts, to check later that a cut leaves the button with the
        // same place and size.
        const engine::Rect button = engine::ScreenAreaOf(Named("TableFight"));
        Play("tap TableFight\nwait 1");
        // Without a running roulette the cut would prove nothing.
        ASSERT_TRUE(registry.inMatchmaking);
        cut(*registry.LeagueMenu);
        EXPECT_FALSE(registry.inMatchmaking);
        EXPECT_FALSE(LocalData::UnfinishedLeagueFight);

        // The wait gives a roulette that survived the cut time to load the battle.
        Play("wait 5\nback\nuntil menu map\nwait 1\nexpect menu league_table off");
        EXPECT_EQ(engine::Scenes::Get().NewestRoot().name, kMapScene) << "no duel without its roulette";
        Play("tap League1\nuntil menu league_table\nwait 1.5");
        EXPECT_TRUE(pilot::Reachable(Named("TableFight")));
        EXPECT_EQ(engine::ScreenAreaOf(Named("TableFight")), button);
        TapRow(1);
        EXPECT_TRUE(Previewed()) << "the rows answer again";
        Play("back\nuntil menu map\nwait 1");
    }
    Play("tap League1\nuntil menu league_table\nwait 1.5\ntap TableFight\nuntil scene Gameplay\nuntil menu versus");
}

TEST_F(LeagueTableMenuTest, TheTopBarLeadsNowhereOnceTheRouletteStarts) {
    LocalData::LastPensionTime = DateTime::FromDate(2000, 1, 1);
    OpenMap();
    Play("tap League1\nuntil menu league_table\nwait 1.5");
    // Shows that the chest answers before the duel starts, so that its silence afterwards is due
    // to the roulette.
    ASSERT_TRUE(pilot::Reachable(Named("PensionChest")));
    Play("tap TableFight\ntap PensionChest\ntap AddCurrency\nwait 0.5\nexpect menu shop off");
    Play("until scene Gameplay\nuntil menu versus");
}

TEST_F(LeagueTableMenuTest, ARowShowsItsShipOrItsPrize) {
    OpenMap();
    Play("tap League1\nuntil menu league_table\nwait 1.5");
    EXPECT_TRUE(Shown("OpponentMark"));

    TapRow(1);
    // Row 0 holds the prize of the first place, so the leader's ship is in row 1.
    const ShipSetupData& leader = Table().leaguePlayers[1];
    ASSERT_TRUE(Previewed());
    EXPECT_EQ(Previewed()->HullType, leader.ShipId);
    EXPECT_EQ(TextOf("LeagueTable/SafeArea/Matrix/Air"), GetFormattedDps(CalculateDamageMatrix(leader).air));
    EXPECT_FALSE(Shown("OpponentMark"));

    TapRow(0);
    EXPECT_FALSE(Previewed());
    EXPECT_TRUE(Shown("PrizeCoin") && Shown("PrizeRuby"));
    EXPECT_FALSE(Shown("PrizeCat"));
}

TEST_F(LeagueTableMenuTest, AFailedLoadCanBeRetriedAndTheHarborIsLeftAsItWas) {
    OpenMap();
    const engine::Vec2 mooring = Named("ShipStage").Position();
    // Looks soon after the tap, while the load is still under way and has not yet failed.
    Play("network off\ntap League2\nwait 0.4");
    EXPECT_TRUE(Shown("LoadingStuff"));
    Play("wait 3\ntap RetryTable\nwait 3");
    EXPECT_TRUE(Shown("ErrorStuff"));
    EXPECT_FALSE(Shown("TableStuff"));

    Play("network on\ntap RetryTable\nwait 3");
    EXPECT_TRUE(Shown("TableStuff"));
    EXPECT_FALSE(Shown("ErrorStuff"));
    EXPECT_FALSE(Shown("TableFight")) << "there is no duel in another league";

    Play("back\nuntil menu map\nback\nuntil menu harbor");
    EXPECT_EQ(Named("ShipStage").Position(), mooring);
    EXPECT_TRUE(Named("ShipStage").GetInChildren<PlayerScript>());
}

TEST_F(LeagueTableMenuTest, TheDuelWaitsForTheOwnTableAndStartsByItselfAfterARetry) {
    OpenMap();
    Play("wait 2\nnetwork off");
    // The table is kept both in the saved data and in the backend handler. Both copies have to go,
    // or the duel could start without the network.
    LocalData::CurrentLeaguePlayers = std::string();
    BackendCommunicationHandler::instance->ForgetLeague();
    Play("tap MapFight\nwait 8");
    EXPECT_TRUE(Shown("ErrorStuff"));
    EXPECT_FALSE(LocalData::UnfinishedLeagueFight);
    // No second tap on a fight button: the wish to fight outlasts the failed load.
    Play("network on\ntap RetryTable\nuntil scene Gameplay");
}

TEST_F(LeagueTableMenuTest, TheCounterLessonGetsItsOpponentAndEndsOnTheFightButton) {
    StandAt(2, 11);
    LocalData::ContrTutorComplete = false;
    OpenMap();
    // Both flags of the lesson are set by hand, since the fixture's player is past the tutorials.
    EscHandlerMainMenu::InStartRegattaAfterContrTutor = true;
    Play("tap League2\ntap hand\nuntil scene Gameplay");
    EXPECT_TRUE(LocalData::ContrTutorOpponentSwapped);
    EXPECT_FALSE(EscHandlerMainMenu::InStartRegattaAfterContrTutor);
}

class LeagueTableShapes : public testing::Test, protected SceneHelpers {
protected:
    /// How far the lowest of the ships in the table reaches below the top of the weakness note, as a share of the
    /// screen's height. Pictures have clear margins, so a little reach is no overlap.
    static float DeepestReachIntoTheNote(float width) {
        // The screen's size is fixed when a pilot is made, so each call plays a whole game of its
        // own.
        pilot::Pilot pilot({.size = {width, 720}});
        pilot::RunScript(pilot, R"(include veteran
                                   set current_avatar_lvl int 3
                                   set place_in_league int 9
                                   set dont_remind_rate bool true
                                   until menu harbor
                                   tap League
                                   until menu map
                                   wait 0.5
                                   tap League3
                                   until menu league_table
                                   wait 2)",
                         "table");
        LeagueTableMenu& menu = *Named("LeagueTable").Get<LeagueTableMenu>();
        const engine::Rect note = engine::ScreenAreaOf(Named("WeaknessPlace/Weakness"));
        float reach = 0;
        for (const LeagueTableEntry* row : Named("TablePanel/Ranking/Rows").Get<LeagueTable>()->entries) {
            // Prize rows have no ship to measure.
            if (!row->isPlayer) continue;
            menu.HighlightPlayerByIdx(row->Idx, false);
            const auto* ship = Named("LeagueStage/Mooring/Berth").GetInChildren<PlayerScript>();
            // With the note's top at 180, a ship drawn down to 162 and a screen 720 high, the
            // reach is 18 / 720 = 0.025. A ship that stays above the note gives a negative number,
            // which the 0 wins over.
            reach = std::max(reach, (note.max.y - DrawnArea(ship->Owner()).min.y) / engine::Screen::size.y);
        }
        return reach;
    }
};

TEST_F(LeagueTableShapes, NoShapeOfScreenBringsAShipDownOverTheNotes) {
    // The common width sets the measure, and the others may exceed it by 0.005 of the height,
    // which is 3.6 of 720.
    const float usual = DeepestReachIntoTheNote(1280);
    for (const float width : {960.f, 1600.f, 1700.f})
        EXPECT_LE(DeepestReachIntoTheNote(width), usual + 0.005f) << width;
}

}  // namespace
}  // namespace game
