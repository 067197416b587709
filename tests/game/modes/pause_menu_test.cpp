/*
 * Opens the pause menu in hunts, adventures and league runs, leaves it in various ways, and checks
 * the clock, the screens and the saved streak and flags afterwards. PauseIn brings a case to the
 * open menu with known saved values, and the case goes on from there by script. Time::Scale is 0
 * while the fight is held and 1 once it runs again or is left.
 */
#include "game/battle/battle_test.h"
#include "pilot/targets.h"

namespace game {
namespace {

using engine::Time;

class PauseMenu : public BattleTest {
protected:
    // Both flags are raised whatever the fight, so that leaving has to clear both, and the streak
    // of 3 lets a test tell a reset from a value left alone. A league fight needs its duel opened
    // before the pause button is tapped.
    void PauseIn(const std::string& fight) {
        Play("fight " + fight);
        if (fight == "league") OpenDuel();
        LocalData::UnfinishedLeagueFight = true;
        LocalData::UnfinishedQuickFight = true;
        LocalData::QuickFightStreak = 3;
        Play("wait 2\ntap PauseButton\nuntil menu pause");
    }
};

TEST_F(PauseMenu, HoldsTheFightUntilAnyOfItsWaysBackIsTaken) {
    PauseIn("hunt");
    for (const char* wayBack : {"tap HuntButtons/Buttons/Resume", "tap Pause/SafeArea/Panel/Close", "back"}) {
        SCOPED_TRACE(wayBack);
        // Script waits run on while game time stands still, so an equal Now after a second means a
        // held fight.
        const double stoppedAt = Time::Now();
        Play("wait 1");
        EXPECT_EQ(Time::Now(), stoppedAt);
        Play(wayBack);
        Play("wait 0.5\nexpect menu pause off");
        EXPECT_EQ(Time::Scale(), 1);
        Play("tap PauseButton\nuntil menu pause");
    }
}

TEST_F(PauseMenu, OpensWithItsSettingsClosedHoweverTheLastPauseEnded) {
    PauseIn("hunt");
    const auto togglesShown = [] { return pilot::Reachable(Named("SoundToggle")); };
    for (const char* wayBack : {"tap HuntButtons/Buttons/Resume", "tap Pause/SafeArea/Panel/Close", "back"}) {
        SCOPED_TRACE(wayBack);
        Play("tap Settings\nwait 1");
        ASSERT_TRUE(togglesShown());
        Play(wayBack);
        Play("wait 1\ntap PauseButton\nuntil menu pause\nwait 1");
        EXPECT_FALSE(togglesShown());
    }
}

TEST_F(PauseMenu, LeavingClosesTheFightAndEndsOnlyAHuntsStreak) {
    const struct {
        const char *fight, *buttons;
        int streak;
    } cases[] = {{"hunt", "HuntButtons", 0}, {"adventure 0", "HuntButtons", 3}, {"league", "LeagueButtons", 3}};
    for (auto [fight, buttons, streak] : cases) {
        SCOPED_TRACE(fight);
        PauseIn(fight);
        Play(fmt::format("tap {}/Buttons/ToMap\nback\nexpect menu game off", buttons));
        EXPECT_EQ(LocalData::QuickFightStreak, streak);
        EXPECT_FALSE(LocalData::UnfinishedLeagueFight || LocalData::UnfinishedQuickFight);
        Play("until scene Map\nwait 2");
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(PauseMenu, ARestartIsAFreshFightThatCanBePausedAgain) {
    PauseIn("hunt");
    // The reference turns false once the old driver is destroyed, so the checks below cannot read
    // the fight that was left.
    const engine::Ref<GameplayGenerator> first = &Driver();
    Play("tap HuntButtons/Buttons/Restart");
    Await([&] { return !first; });
    Play("wait 2");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(LocalData::QuickFightStreak, 0);
    EXPECT_TRUE(LocalData::UnfinishedQuickFight);
    Play("back\nuntil menu pause");
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(PauseMenu, StaysShutBeforeADuelAndAfterIt) {
    Play("fight league\nback\nexpect menu pause off");
    OpenDuel();
    Sink(Opponent());
    Play("wait 1\nback\nexpect menu pause off");
}

TEST_F(PauseMenu, ARunThatHasClimbedEndsOnTheWinScreen) {
    PauseIn("league");
    // One place up counts as a climb, so the way to the map leads to the win screen first, with
    // Gameplay still the newest scene.
    LocalData::CurrentPlaceInLeague -= 1;
    Play("tap LeagueButtons/Buttons/ToMap\nuntil menu win\nexpect menu pause off");
    EXPECT_EQ(engine::Scenes::Get().NewestRoot().name, "Gameplay");
}

}  // namespace
}  // namespace game
