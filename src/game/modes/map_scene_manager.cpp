/*
 * Prepares the main menu from the saved state before anything is presented. SetUpScene runs on
 * creation: it decides which news is due, asks for the league table, catches up with the backend
 * and picks at most one tutorial to begin. The results are left in static flags and lists that the
 * chain of screens reads later. If the version check is still open, the table request waits for
 * its event, and VerCheckComplete then also resumes a chain that was held up by the same wait.
 */
#include "game/modes/map_scene_manager.h"

#include "engine/core/host.h"
#include "engine/render/camera.h"
#include "game/harbor/harbor_ui_script.h"
#include "game/online/backend_communication_handler.h"
#include "game/online/cloud_saves_handler.h"
#include "game/rewards/lootbox_harbor_chest.h"
#include "game/rewards/missions_controller_script.h"
#include "game/shell/dialogs_menu.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/loading_transition.h"
#include "game/shell/music_controller_script.h"
#include "game/shell/scene_order_handler.h"
#include "game/shell/ui_top_panel.h"
#include "game/shop/iap_handler.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "game/world/special_effects_helper.h"

namespace game {
namespace {

using Registry = EscHandlerMainMenu;

/// A screen wider than 16:9 shows less height instead of more harbor.
void FitCamera(engine::Camera& camera) {
    // An aspect of 16:9 (about 1.778) stays just under the limit and keeps the half height of 3.2.
    // At 2.0 the half width is held at 5.77 instead, which gives a half height of 2.885.
    constexpr float kHalfHeight = 3.2f, kWidestAspect = 1.78f, kHalfWidth = 5.77f;
    const float aspect = engine::Screen::Aspect();
    camera.halfHeight = aspect > kWidestAspect ? kHalfWidth / aspect : kHalfHeight;
}

// Lootboxes and missions are refreshed only once the time is synced. Without that, a player past
// the first tutorial triggers a version check, and a newer one triggers nothing.
void CatchUpWithServerTime() {
    BackendCommunicationHandler& backend = *BackendCommunicationHandler::instance;
    if (backend.TimeSynced()) {
        backend.RefreshLootboxes(false);
        MissionsControllerScript::RefreshMissionsIfTimeIsUp();
    } else if (LocalData::QuickfightTutrComplete) {
        backend.CheckGameVersion(false);
    }
}

// Every condition must hold, so a raised FirstWinInLeague puts the question off even in league 3
// or above.
bool RatingIsDue() {
    constexpr int kFirstLeague = 3;
    return LocalData::AvatarLvl >= kFirstLeague && !LocalData::DontRemindRate && !LocalData::FirstWinInLeague &&
           !LocalData::RateShown;
}

/// A tutorial that was broken off starts over, with its dialog.
void BeginTutorial(bool& phase, const std::string& openingDialog) {
    DialogsMenu::ForgetComplete(openingDialog);
    phase = true;
}

// Walks the tutorials in their fixed order and begins the first that is unfinished and due. Since
// the branches exclude each other, a later tutorial waits for the earlier ones, and no two begin
// in one call.
void ChooseTutorial(UiTopPanel& topPanel) {
    Registry::InStartQuickFightTutor = false;
    if (!LocalData::QuickfightTutrComplete) {
        BeginTutorial(Registry::InStartQuickFightTutor, "before_quickfight_tutor");
        DialogsMenu::ForgetComplete("quickfight_end_1");
        return;
    }
    // The first chest starts its own tutorial, and the end of the chain the one for the cat found in it.
    if (!LocalData::OpenBoxTutorComplete || LocalData::ShowItemInstallTutor >= 0) return;

    if (!LocalData::StartLvlTutorComplete) {
        BeginTutorial(Registry::InStartLeagueTutor, "before_league_tutor");
    } else if (!LocalData::PensionTutorComplete) {
        LocalData::LastPensionTime = DateTime::Now() - TimeSpan::Days(2);  // so that the box is ready
        BeginTutorial(Registry::InPensionTutorial, "before_pension_tutor");
        topPanel.HidePensionIndicatorForTutor();
    } else if (!LocalData::HullFuseTutorComplete) {
        BeginTutorial(Registry::InHullFuseTutorial, "before_hull_fuse_tutor");
    } else if (LocalData::ShowCatFuseTutor) {
        BeginTutorial(Registry::InCatFuseTutorial, "before_cat_fuse_tutor");
    } else if (!LocalData::DailyMissionTutorComplete && MissionsControllerScript::GetCompleteMissionsCount() > 0) {
        // This phase is raised directly, as it has no opening dialog to forget.
        Registry::InDailyMissionTutorial = true;
    } else if (!LocalData::ContrTutorComplete && LocalData::DiedFromContrTutorOpponent) {
        BeginTutorial(Registry::InContrTutorial, "before_contr_tutor");
    }
}

void PrepareLootboxNews() {
    // The list is static and outlives the scene, so old entries must go first. The saved index
    // then moves into it and is reset to -1, which keeps the same box from being announced on the
    // next visit.
    HarborUIScript::newLootboxesIdxes.clear();
    if (LocalData::NewLootboxIdx >= 0) {
        HarborUIScript::newLootboxesIdxes.push_back(LocalData::NewLootboxIdx);
        LocalData::NewLootboxIdx = -1;
    }

    LootboxHarborChest::levelUpToPresent = -1;
    // A valid index stays saved, because PresentLootboxLevelUp still needs it and clears it
    // itself. An index past the last slot, or one whose slot holds a box of level 0, is dropped
    // here so that the chain skips that step.
    const int upgraded = LocalData::UpgradedLootboxIdx;
    if (upgraded < 0) return;
    const auto& boxes = InventoryScript::lootboxesInventory.lootboxesList;
    if (upgraded < kLootboxSlotCount && boxes[upgraded].lvl > 0)
        LootboxHarborChest::levelUpToPresent = upgraded;
    else
        LocalData::UpgradedLootboxIdx = -1;
}

void UploadCloudSaves() {
    constexpr double kMinutesBetweenUploads = 10;
    // After 9 minutes nothing is sent, after 10 the upload goes out. A clock that was set back
    // gives a negative span, which also counts as too soon.
    const TimeSpan sinceLast = DateTime::Now() - LocalData::LastCloudSaveTime.Get();
    if (sinceLast.TotalMinutes() < kMinutesBetweenUploads || !LocalData::QuickfightTutrComplete) return;
    CloudSavesHandler::instance->UploadData(LocalData::GetSerealizedSaves(),
                                            BackendCommunicationHandler::GetDeviceId());
}

}  // namespace

ENGINE_COMPONENT(MapSceneManager);

void MapSceneManager::Describe(engine::Type<MapSceneManager>& type) {
    type.Field("escHandler", &MapSceneManager::escHandler);
    // The delayed call in the header uses this very name, so the two strings have to stay the
    // same.
    type.Method("ShowStuffAfterGameplay", &MapSceneManager::ShowStuffAfterGameplay);
    type.Method("Exit", &MapSceneManager::Exit);
}

// Must bear being run more than once in a scene, since a restored save brings it back. That is why
// it recomputes the due flags instead of adding to them.
void MapSceneManager::SetUpScene() {
    Registry::RequiredStuffShown = false;
    IapHandler::instance->escHandler = escHandler;
    FitCamera(*Owner().Get<engine::Camera>());
    SpecialEffectsHelper::RestoreNormalPace();
    if (const auto& music = MusicControllerScript::instance) {
        music->PlayMenuMusic();
        music->PauseLevelMusic();
    }

    BackendCommunicationHandler::CheckStarsGoal();
    mustShowLeagueEnd = LocalData::PrevLeagueResultNumb >= 0;
    // The end of a league takes precedence, and the rating question is then not due for this
    // set-up. The line above must therefore run first.
    mustShowRate = !mustShowLeagueEnd && RatingIsDue();
    escHandler->topPanel->SetCurrentAvatarLvl(LocalData::AvatarLvl);

    RequestLeagueTable();
    CatchUpWithServerTime();
    PrepareLootboxNews();
    ChooseTutorial(*escHandler->topPanel);
}

void MapSceneManager::OnStart() {
    SceneOrderHandler::instance->SceneLoaded(kMapScene, *escHandler->LoadingScreen);
    UploadCloudSaves();
}

void MapSceneManager::OnUpdate() { FitCamera(*Owner().Get<engine::Camera>()); }  // the window may be resized

// Without a nickname there is no request. While a wait is already running it returns too, so a
// second SetUpScene does not subscribe twice.
void MapSceneManager::RequestLeagueTable() {
    if (LocalData::Nickname->empty() || waitingVerCheck) return;
    if (BackendCommunicationHandler::VerChecked() || !LocalData::QuickfightTutrComplete)
        return BackendCommunicationHandler::instance->LoadLeagueHighscores();
    waitingVerCheck = true;
    BackendCommunicationHandler::OnVersionCheckComplete.Subscribe(*this, [this] { VerCheckComplete(); });
}

void MapSceneManager::VerCheckComplete() {
    // Lowered before the chain resumes, or AwaitVersionCheck could hold it up again with no event
    // left to wake it.
    waitingVerCheck = false;
    BackendCommunicationHandler::OnVersionCheckComplete.Unsubscribe(*this);
    BackendCommunicationHandler& backend = *BackendCommunicationHandler::instance;
    if (backend.VerIsUpToDate()) backend.LoadLeagueHighscores();
    // Only a chain that AwaitVersionCheck stopped is resumed. If it has not been called yet, it
    // starts in its own time and finds the wait over.
    if (std::exchange(loadingHidden, false)) ShowStuffAfterGameplay();
}

void MapSceneManager::Exit() {
    MissionsControllerScript::SaveActiveMissions();
    engine::Host::quitRequested = true;
}

}  // namespace game
