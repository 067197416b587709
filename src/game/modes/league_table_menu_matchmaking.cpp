/*
 * Runs the roulette that leads from the league table into a duel. Fight locks the table and starts
 * the Matchmaking coroutine, which scrolls down the rows, highlights them tick by tick as far as
 * nextOpponentIdx and then calls StartDuel. inRoulette separates the two endings: StartDuel lowers
 * it before leaving, so a later StopMatchmaking does nothing, while a stop during the roulette
 * takes back the flags that Fight raised.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/modes/league_table.h"
#include "game/modes/league_table_entry.h"
#include "game/modes/league_table_menu.h"
#include "game/online/tutorial_report.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/loading_transition.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/shell/tutorial_blackout.h"
#include "game/shell/ui_top_panel.h"
#include "game/state/local_data.h"

namespace game {
namespace {

// Seconds
constexpr float kRewindTime = 0.25f;
constexpr float kLongestTick = 0.5f;
constexpr float kLongestRoulette = 4;
constexpr float kPauseAtOpponent = 0.7f;

/// A table that is scrolled by less than this counts as showing its top.
constexpr float kScrollTolerance = 5;

}  // namespace

void LeagueTableMenu::HideWaysOut() {
    escHandler->topPanel->SetBackButtonVisibility(false);
    escHandler->topPanel->SetAddCurrencyBtnVisibility(false);
}

void LeagueTableMenu::Fight() {
    // The state is tested first, so a tap while the table is loading or in error leaves
    // inMatchmaking as it was. The exchange turns away a second tap while a fight is already being
    // set up.
    if (CurrentState() != ViewState::Table || std::exchange(MainMenu()->inMatchmaking, true)) return;
    CancelAll();
    if (std::exchange(EscHandlerMainMenu::InStartLeagueTutor, false)) LocalData::StartLvlTutorComplete = true;
    if (std::exchange(EscHandlerMainMenu::InStartRegattaAfterContrTutor, false)) escHandler->TutorBlackout->Hide();

    for (LeagueTableEntry* row : table->entries) row->RowButton->interactable = false;
    LeagueTableEntry::leagueTable = nullptr;
    tableScroll->SetEnabled(false);
    fightButton->interactable = false;
    mAnimator->SetTrigger("hide_buttons");
    HideWaysOut();
    ListenToBackend(false);

    LocalData::UnfinishedLeagueFight = true;
    inRoulette = true;
    matchmaking = Start(Matchmaking());
}

// A roulette that is cut short, by another screen or as the table goes away, starts no duel and gives back the ways out
// that it took.
void LeagueTableMenu::StopMatchmaking() {
    if (!std::exchange(inRoulette, false)) return;
    matchmaking.Stop();
    // The menu may be going down together with its scene, so the registry, the scroll and the
    // animator are each tested before use.
    if (const engine::Ref<EscHandlerMainMenu> registry = MainMenu()) registry->inMatchmaking = false;
    LocalData::UnfinishedLeagueFight = false;
    LeagueTableEntry::leagueTable = this;
    if (tableScroll) tableScroll->SetEnabled(true);
    if (sceneTableStuffAnimator) sceneTableStuffAnimator->SetBool("enemy_selection", false);
}

void LeagueTableMenu::ScrollTableTo(engine::Vec2 position, float seconds) {
    engine::TweenAnchoredPosition(*tableScroll->content, position, seconds).With(engine::Ease::InOutQuad).RealTime();
}

engine::Routine LeagueTableMenu::Matchmaking() {
    sceneTableStuffAnimator->SetBool("enemy_selection", true);
    if (tableScroll->content->AnchoredPosition().y > table->ScrollAtTop().y + kScrollTolerance) {
        ScrollTableTo(table->ScrollAtTop(), kRewindTime);
        co_await engine::RealSeconds(kRewindTime);
    }

    const int opponent = table->nextOpponentIdx;
    // With 20 rows above, a tick lasts 4 / 20 = 0.2 s and the scroll 4 s; with 4 rows the tick is
    // capped at 0.5 s and the scroll takes 2 s. At least one row is counted, so an opponent in row
    // 0 causes no division by zero.
    const float rowsAbove = static_cast<float>(std::max(opponent, 1));
    const float rulletTickTime = std::min(kLongestTick, kLongestRoulette / rowsAbove);
    ScrollTableTo(table->ScrollAtPlayer(0), rulletTickTime * rowsAbove);
    for (int idx = 0; idx <= opponent; ++idx) {
        // Rows without a player take no tick, except row 0, which gets one whatever it holds.
        if (idx > 0 && !table->entries[idx]->isPlayer) continue;
        co_await engine::RealSeconds(rulletTickTime);
        HighlightPlayerByIdx(idx, idx == opponent);
        Singletons::Get<SfxManager>()->PlayRulleteClick();
    }

    sceneTableStuffAnimator->SetBool("enemy_selection", false);
    mAnimator->SetTrigger("opponent_found");
    co_await engine::Seconds(kPauseAtOpponent);
    StartDuel();
}

// The battle finds its opponent in the backend's table, one place above the player's.
void LeagueTableMenu::StartDuel() {
    // Lowered first: if leaving disables this menu, OnDisable calls StopMatchmaking, which would
    // otherwise clear UnfinishedLeagueFight just as the duel begins.
    inRoulette = false;
    LocalData::FightMode = Fight::kLeague;
    ReportTutorialStep(LocalData::FirstLeagueFightStarted, "League_Fight_Tutor:LeagueTutorComplete", "Regatta",
                       "RegattaTutorComplete");
    engine::KillAllTweens();
    escHandler->topPanel->SetVisibility(false);
    escHandler->LoadingScreen->Show(false);
}

}  // namespace game
