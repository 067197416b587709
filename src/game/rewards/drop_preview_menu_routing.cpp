/*
 * Closes the reward screen and chooses what follows it. `Close` normally leaves through the back
 * stack, and tries again while the screen is still visible. `BeforeDeactivateSelf` then takes the
 * map's or the battle's route according to `onMapScene`. The routes test the flags in a fixed
 * order, and the first one raised wins.
 */
#include "game/battle/gameplay_generator.h"
#include "game/battle/player_script.h"
#include "game/harbor/harbor_ui_script.h"
#include "game/modes/level_complete_menu.h"
#include "game/modes/level_failed_script.h"
#include "game/modes/map_scene_manager.h"
#include "game/modes/map_ui_script.h"
#include "game/online/backend_communication_handler.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/shell/dialogs_menu.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shop/get_item_for_ad_menu.h"
#include "game/state/local_data.h"
#include "game/world/special_effects_helper.h"

namespace game {
namespace {

// Once both tutorial conditions are met, the place decides: with league rewards at places 3 and 1,
// place 5 leads to another fight, while place 3 does not.
bool DuelsGoOn() {
    const int place = LocalData::CurrentPlaceInLeague;
    return !LocalData::ShowCatFuseTutor && place > 1 && LocalData::PensionTutorComplete &&
           !BackendCommunicationHandler::instance->RewardsInLeague().contains(place);
}

}  // namespace

void DropPreviewMenu::Close() {
    // This path hides the screen directly, without the back stack, and goes on to a dialog.
    if (std::exchange(InPensionTutorialReward, false)) {
        EscHandlerMainMenu::InPensionTutorial = false;
        HarborUIScript::shoudStartHullFuseTutor = true;
        Hide();
        return escHandler->dialogsMenu->ShowMapDialog("after_pension_tutor");
    }

    // The registry refuses a back step right after another, and the screen has nothing left to tap.
    constexpr float kRetrySeconds = 0.1f;
    escHandler->BackByStack();
    if (visible) Call("Close", kRetrySeconds);
}

void DropPreviewMenu::BeforeDeactivateSelf() { onMapScene ? RouteInMainMenu() : RouteInBattle(); }

void DropPreviewMenu::RouteInMainMenu() {
    EscHandlerMainMenu& menus = *MainMenu();
    if (std::exchange(InLvlUpSequence, false)) {
        menus.GameMap->ShowStuffAfterLeagueEnd();
    } else if (std::exchange(OfferAddItemForAd, false)) {
        // The offer replaces the startup sequence. Left raised, that flag would act on a later,
        // unrelated close.
        InHarborStartupSequence = false;
        menus.GetItemForAd->Show(false);
    } else if (std::exchange(InHarborStartupSequence, false)) {
        menus.MapSceneMngr->ShowStuffAfterGameplay();
    }
}

void DropPreviewMenu::RouteInBattle() {
    // A duel's reward comes before `afterDefeat`, which is not cleared here and so would decide
    // every later close.
    if (std::exchange(InBattleReward, false)) {
        GameplayGenerator& driver = *SpecialEffectsHelper::generator;
        DuelsGoOn() ? driver.StartNextLeagueFight() : driver.Player->ShowLvlCompleteMenu();
    } else if (afterDefeat) {
        escHandler->failedMenu->ShowSecondStage();
    } else {
        escHandler->lvlComplete->ShowReward();
    }
}

}  // namespace game
