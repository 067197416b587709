/*
 * Runs the pause menu: it shows the buttons that fit the fight mode, and leads to the map or to a
 * fresh fight. Both ways out share LeaveFor, where Leaving is raised so that a second press cannot
 * load another scene. Show lowers it again.
 */
#include "game/modes/pause_menu_script.h"

#include "engine/animation/tween.h"
#include "engine/render/particle_system.h"
#include "game/battle/player_script.h"
#include "game/modes/gameplay_screen_menu.h"
#include "game/modes/level_complete_menu.h"
#include "game/shell/esc_handler.h"
#include "game/shell/loading_transition.h"
#include "game/shell/scene_order_handler.h"
#include "game/shell/tutorial_blackout.h"
#include "game/shell/ui_top_panel.h"
#include "game/state/local_data.h"
#include "game/world/special_effects_helper.h"

namespace game {
namespace {

bool InLeagueRun() { return LocalData::FightMode == Fight::kLeague; }

}  // namespace

ENGINE_COMPONENT(PauseMenuScript);

void PauseMenuScript::Describe(engine::Type<PauseMenuScript>& type) {
    type.Extends<BaseUIMenu>();
    type.Field("bubbles", &PauseMenuScript::bubbles);
    type.Field("regattaButtons", &PauseMenuScript::regattaButtons);
    type.Field("pigHuntButtons", &PauseMenuScript::pigHuntButtons);
    type.Method("ToMainMenu", &PauseMenuScript::ToMainMenu);
    type.Method("Restart", &PauseMenuScript::Restart);
}

void PauseMenuScript::Show(bool goingBack) {
    if (visible) return;
    BaseUIMenu::Show(goingBack);
    regattaButtons->SetActive(InLeagueRun());
    pigHuntButtons->SetActive(!InLeagueRun());
    bubbles->Play();
    Leaving = false;
}

void PauseMenuScript::Hide() {
    if (!visible) return;
    BaseUIMenu::Hide();
    bubbles->Stop();
}

void PauseMenuScript::ToMainMenu() {
    if (Leaving || !visible) return;
    // A run that started in place 8 and now stands at 5 has a result to show, so no scene is
    // loaded and Leaving stays false.
    if (InLeagueRun() && LocalData::CurrentPlaceInLeague != LevelCompleteMenu::SessionStartPlaceInLeague) {
        GameplayScreenMenu::player->StopFight();
        SpecialEffectsHelper::SlowMotion(1);
        escHandler->lvlComplete->Show(false);
        return;
    }

    // Leaving by choice must not leave a fight marked as unfinished.
    LocalData::UnfinishedLeagueFight = false;
    LocalData::UnfinishedQuickFight = false;
    if (LocalData::FightMode == Fight::kPigHunt) LocalData::QuickFightStreak = 0;
    LeaveFor(kMapScene);
}

void PauseMenuScript::Restart() {
    if (Leaving || !visible) return;
    if (!InLeagueRun()) LocalData::QuickFightStreak = 0;
    LeaveFor(kGameplayScene);
}

// Both callers check that the menu is visible, which Hide needs to do its work.
void PauseMenuScript::LeaveFor(const char* scene) {
    Leaving = true;
    escHandler->TutorBlackout->Hide();
    SceneOrderHandler::instance->LoadLevelAsync(scene, false);
    SpecialEffectsHelper::SlowMotion(1);
    escHandler->LoadingScreen->Show();
    escHandler->topPanel->SetVisibility(false);
    Hide();
    // Comes last, to stop also any tween that the calls above have started.
    engine::KillAllTweens();
}

}  // namespace game
