/*
 * Picks the next screen to present between a fight and the harbor. ShowStuffAfterGameplay tries
 * the steps in order and stops at the first that returns true; that step has then opened
 * something, set a timer or begun to wait, and the chain is called again afterwards. Progress
 * lives only in the flags and saved values that the steps consume, so a step must use up its cause
 * or it comes round again. When no step has anything left, ShowHarbor ends the chain.
 */
#include "game/harbor/harbor_ui_script.h"
#include "game/modes/map_scene_manager.h"
#include "game/modes/map_ui_script.h"
#include "game/online/backend_communication_handler.h"
#include "game/online/cloud_saves_handler.h"
#include "game/online/feedback_menu_script.h"
#include "game/online/gdpr_menu.h"
#include "game/online/issue_msg_menu.h"
#include "game/online/profile_load_menu.h"
#include "game/online/rate_dialog_script.h"
#include "game/rewards/missions_controller_script.h"
#include "game/rewards/open_lootbox_menu_script.h"
#include "game/shell/dialogs_menu.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/ui_top_panel.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"

namespace game {
namespace {

// The argument is evaluated before the menu opens, so a flag taken with std::exchange is already
// down when Show runs.
bool ShowIf(bool due, BaseUIMenu& menu) {
    if (due) menu.Show(false);
    return due;
}

}  // namespace

// The chain keeps no place of its own. Every call starts from the top, so whatever became due meanwhile is not missed.
void MapSceneManager::ShowStuffAfterGameplay() {
    // The order is the priority: the connection and the restoring of a save come before any
    // reward, and the rating question comes last.
    static constexpr bool (MapSceneManager::*kSteps[])() = {
        &MapSceneManager::AwaitVersionCheck,     &MapSceneManager::ShowConnectionIssue,
        &MapSceneManager::OfferRestore,          &MapSceneManager::AskForConsent,
        &MapSceneManager::OfferSpecialPack,      &MapSceneManager::PresentNewLootboxes,
        &MapSceneManager::PresentLootboxLevelUp, &MapSceneManager::OpenFinishedLootbox,
        &MapSceneManager::ShowLeagueEnd,         &MapSceneManager::AskForFeedback,
        &MapSceneManager::AskForRating,
    };
    for (const auto step : kSteps)
        if ((this->*step)()) return;
    ShowHarbor();
}

bool MapSceneManager::AwaitVersionCheck() {
    const BackendCommunicationHandler& backend = *BackendCommunicationHandler::instance;
    // The answer is also stored, because VerCheckComplete resumes the chain only if this is set.
    // Each call computes it afresh, so an old wait leaves no trace.
    loadingHidden = waitingVerCheck && backend.CheckVersionInProgress() && !backend.VerIsUpToDate();
    return loadingHidden;
}

// Nothing is consumed here. As long as one of the conditions holds, each new pass through the
// chain stops at this screen again.
bool MapSceneManager::ShowConnectionIssue() {
    const BackendCommunicationHandler& backend = *BackendCommunicationHandler::instance;
    const CloudSavesHandler& cloud = *CloudSavesHandler::instance;
    const bool unsettled =
        backend.CheckVersionInProgress() || !backend.VerIsUpToDate() || cloud.requestInProgress || cloud.networkError;
    // A new player's first fight needs no network.
    return ShowIf(unsettled && LocalData::QuickfightTutrComplete, *escHandler->IssueMassagesMenu);
}

bool MapSceneManager::OfferRestore() {
    return ShowIf(CloudSavesHandler::instance->haveSaveToLoad, *escHandler->RestoreCloudSaveMenu);
}

bool MapSceneManager::AskForConsent() { return ShowIf(LocalData::GdprShown.RaiseOnce(), *escHandler->GDPR); }

bool MapSceneManager::OfferSpecialPack() {
    HarborUIScript& harbor = *escHandler->HarborUi;
    if (!LocalData::CatFuseTutorCompleteSent || specPackShown || !harbor.HasActiveSpecPack()) return false;
    // Raised before the offer opens, so the call that follows its closing moves on to the next
    // step.
    specPackShown = true;
    // The bar has no back button while the chain runs, but an offer must be easy to turn down.
    if (harbor.OpenStarterPack()) escHandler->topPanel->SetBackButtonVisibility(true);
    return true;
}

bool MapSceneManager::PresentNewLootboxes() {
    constexpr float kSeconds = 2.5f;
    if (HarborUIScript::newLootboxesIdxes.empty()) return false;
    escHandler->HarborUi->RefreshLootboxes(true);
    // No screen closes here to call the chain again, so a timer does it after 2.5 seconds.
    ShowStuffAfterGameplayWithDelay(kSeconds);
    return true;
}

bool MapSceneManager::PresentLootboxLevelUp() {
    constexpr float kSeconds = 2;
    if (LocalData::UpgradedLootboxIdx < 0) return false;
    escHandler->HarborUi->ShowLootboxLvlUpSequence(LocalData::UpgradedLootboxIdx);
    escHandler->HarborUi->RefreshLootboxes(true);
    // Cleared only after the sequence has been given the index, and before the timer brings the
    // chain back, which would otherwise play it again.
    LocalData::UpgradedLootboxIdx = -1;
    ShowStuffAfterGameplayWithDelay(kSeconds);
    return true;
}

bool MapSceneManager::OpenFinishedLootbox() {
    // Taking the slot resets it to -1 at once, so the box opens a single time. A slot beyond the
    // list makes at() below throw.
    const int slot = std::exchange(InventoryScript::mustShowLootboxOpenByIdx, -1);
    if (slot < 0) return false;
    OpenLootboxMenuScript& screen = *escHandler->TapOnOpenedLootboxMenu;
    screen.SetLootbox(InventoryScript::lootboxesInventory.lootboxesList.at(slot), slot, true, false);
    screen.Show(false);
    return true;
}

bool MapSceneManager::ShowLeagueEnd() {
    // TryShowLeagueEndByTimeoutIfNeeded shares this flag, so whichever comes first takes it and
    // the other finds nothing to do.
    if (!std::exchange(mustShowLeagueEnd, false)) return false;
    escHandler->GameMap->ShowLeagueEnd();
    return true;
}

bool MapSceneManager::AskForFeedback() {
    if (!LocalData::NeedShowFeedback) return false;
    LocalData::NeedShowFeedback = false;
    escHandler->FeedbackScreen->Show(false);
    return true;
}

bool MapSceneManager::AskForRating() { return ShowIf(std::exchange(mustShowRate, false), *escHandler->RateDialog); }

void MapSceneManager::ShowHarbor() {
    // A value of 0 holds back the other tutorials in ChooseTutorial but does not start this one.
    // The second condition keeps a repeated call from making the player read the dialog again
    // while the tutorial runs.
    if (LocalData::ShowItemInstallTutor > 0 && !EscHandlerMainMenu::InSetupItemTutorial) {
        DialogsMenu::ForgetComplete("before_install_sniper_tutor");
        EscHandlerMainMenu::InSetupItemTutorial = true;
    }
    MissionsControllerScript::RefreshMissionsIfTimeIsUp();
    EscHandlerMainMenu::RequiredStuffShown = true;
    escHandler->HarborUi->Show(false);
}

void MapSceneManager::TryShowLeagueEndByTimeoutIfNeeded() {
    // If neither case below applies, the flag stays up and the league's end is left for a later
    // call or the next pass of the chain.
    if (!mustShowLeagueEnd) return;
    if (escHandler->MayOpenUnasked({"map", "harbor"}))
        ShowLeagueEnd();
    else if (escHandler->MayOpenUnasked({"league_table"}))
        escHandler->BackByStack();  // which asks again, with the map on top
}

}  // namespace game
