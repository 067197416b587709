/*
 * Plays the story dialogs in the harbor and at the end of a fight. A place's dialog is shown line
 * by line, and its completion is saved under the place's name with _dlg_complete added, after
 * which it is not offered again. What follows depends on where it ran: the harbor returns, or a
 * fight leads on to the nickname form or the win screen.
 */
#include "game/shell/dialogs_menu.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "game/game_test.h"
#include "game/state/ids.h"
#include "game/state/local_data.h"
#include "pilot/screen.h"
#include "platform/store/key_value_store.h"

namespace game {
namespace {

class Dialogs : public GameTest {
protected:
    // Looked up anew on each call, so it finds the menu of the harbor as well as that of a fight.
    static DialogsMenu& Menu() { return *engine::Scenes::Get().NewestRoot().Find("StoryDialog")->Get<DialogsMenu>(); }
    static bool Shows(std::string_view words) { return pilot::DescribeScreen().find(words) != std::string::npos; }

    void ReachHarbor() { Play("include veteran\nuntil menu harbor\nwait 1"); }
    void ReachFight() {
        Play("include veteran\nfight hunt\nwait 1");
        // The end dialog has to count as not yet played, or there would be nothing to show.
        DialogsMenu::ForgetComplete("quickfight_end_1");
    }
};

TEST_F(Dialogs, IgnoreEarlyTapsAndTheBackKeyThenPlayOnceAndReturn) {
    ReachHarbor();
    // The tap and the back key both come after half a second, too early to count, so the first
    // line must still be there.
    Play("show dialog before_open_box_tutor\nwait 0.5\ntap 640 300\nback\nwait 0.6\nexpect menu harbor off");
    EXPECT_TRUE(Shows("Fizz") && Shows("It rattles!"));

    // The second line is on screen and nothing is saved yet. Completion is recorded when the last
    // line is dismissed.
    Play("tap 640 300\nwait 0.5\nexpect saved before_open_box_tutor_dlg_complete absent");
    EXPECT_TRUE(Shows("Captain Saltwhisker"));
    EXPECT_FALSE(Shows("It rattles!"));

    Play("tap 640 300\nwait 0.5\nexpect menu harbor on\nshow dialog before_open_box_tutor\nexpect menu dialog off");
    DialogsMenu::ForgetComplete("before_open_box_tutor");
    Play("show dialog before_open_box_tutor\nexpect menu dialog on");
}

TEST_F(Dialogs, CompleteOnlyTheOneOnScreenWhateverIsAskedMeanwhile) {
    ReachHarbor();
    Menu().ShowMapDialog("before_sell_tutor");
    EXPECT_TRUE(Menu().HasMapDialog("before_league_tutor"));
    // The request is dropped, not queued, while another dialog is running, and the second place
    // stays incomplete.
    Menu().ShowMapDialog("before_league_tutor");
    Play("read dialog");
    EXPECT_TRUE(DialogsMenu::IsComplete("before_sell_tutor"));
    EXPECT_FALSE(DialogsMenu::IsComplete("before_league_tutor"));

    // The saved entry counts by being there and not by its value: even false makes the dialog
    // unavailable.
    platform::KeyValueStore::Get().SetBool("before_league_tutor_dlg_complete", false);
    for (const char* place : {"before_league_tutor", "quickfight_end_1", "nowhere"})
        EXPECT_FALSE(Menu().HasMapDialog(place)) << place;
}

// A missing text or portrait is an error, and so fails the test.
TEST_F(Dialogs, EveryLeagueHasOneAndEveryLineCanBeShown) {
    ReachHarbor();
    for (int league = 2; league <= kMaxLeague; ++league)
        EXPECT_TRUE(Menu().HasMapDialog(fmt::format("LeagueEnter_{}", league))) << league;
    // Goes through the table itself, so a newly added dialog is covered without a change here.
    for (const auto& [place, lines] : DialogsMenu::mapDialogs) {
        Play(fmt::format("show dialog {}\nread dialog\nexpect menu harbor on", place));
        EXPECT_TRUE(DialogsMenu::IsComplete(place)) << place;
    }
}

TEST_F(Dialogs, AFightsEndStopsTimeAndLeadsANamelessPlayerToTheNicknameForm) {
    ReachFight();
    // A league fight has no end dialog, while a pig hunt does.
    LocalData::FightMode = Fight::kLeague;
    EXPECT_FALSE(Menu().HaveEndDialog());
    LocalData::FightMode = Fight::kPigHunt;

    LocalData::Nickname = "";
    Menu().ShowEndDialog();
    Play("wait 2");
    // Time stands still behind the dialog, yet its lines can still be read on.
    EXPECT_EQ(engine::Time::Scale(), 0);
    Play("read dialog\nexpect menu nickname on\nexpect menu win off");
    // Once read, the end dialog is no longer offered.
    EXPECT_FALSE(Menu().HaveEndDialog());
}

TEST_F(Dialogs, AFightsEndLeadsAPlayerWithANameToTheWinScreen) {
    ReachFight();
    Menu().ShowEndDialog();
    Play("read dialog\nexpect menu win on\nexpect menu nickname off\nexpect menu game off");
}

}  // namespace
}  // namespace game
