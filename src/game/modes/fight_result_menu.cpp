/*
 * Holds the steps that the derived result screens call for themselves: choosing the form by
 * LocalData::FightMode, shifting the OK button and leaving the battle. The only state changed here
 * is that of the scene's objects and the game clock.
 */
#include "game/modes/fight_result_menu.h"

#include "engine/animation/tween.h"
#include "engine/scene/rect_transform.h"
#include "game/modes/league_table.h"
#include "game/shell/esc_handler.h"
#include "game/shell/loading_transition.h"
#include "game/shell/ui_top_panel.h"
#include "game/state/local_data.h"
#include "game/world/special_effects_helper.h"

namespace game {

void FightResultMenu::Describe(engine::Type<FightResultMenu>& type) {
    type.Extends<BaseUIMenu>();
    type.Field("quickFightStuff", &FightResultMenu::quickFightStuff);
    type.Field("regataStuff", &FightResultMenu::regataStuff);
    type.Field("tableContent", &FightResultMenu::table);
    type.Field("okBtnRect", &FightResultMenu::okBtnRect);
}

bool FightResultMenu::InLeagueRun() { return LocalData::FightMode == Fight::kLeague; }

// Both forms are set on each call, so one left over from before is hidden. A mode other than
// kLeague gets the quick fight form.
void FightResultMenu::ShowFormOfFightMode() {
    regataStuff->SetActive(InLeagueRun());
    quickFightStuff->SetActive(!InLeagueRun());
}

// The shift is relative, so calls add up: 40 and then -40 leaves the button where it was.
void FightResultMenu::MoveOkButton(float up) {
    okBtnRect->SetAnchoredPosition(okBtnRect->AnchoredPosition() + engine::Vec2{0, up});
}

void FightResultMenu::LeaveBattle() {
    // A clock standing at 0 counts as slowed too, and is handled here before the scene is left.
    if (engine::Time::Scale() < 1) SpecialEffectsHelper::SlowMotion(1);
    escHandler->topPanel->SetVisibility(false);
    escHandler->LoadingScreen->Show();
    engine::KillAllTweens();
}

}  // namespace game
