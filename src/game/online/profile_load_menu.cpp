/*
 * Takes the player from the offer of a cloud save to the restored game, or past it.
 * StartDownloading begins the request, and its completion event leads back to UpdateView, which
 * reads the outcome from the flags of CloudSavesHandler. Success rebuilds what is on screen and
 * then leaves through the back stack, as a refusal does.
 */
#include "game/online/profile_load_menu.h"

#include "engine/text/label.h"
#include "game/harbor/customization_handler.h"
#include "game/modes/map_scene_manager.h"
#include "game/online/backend_communication_handler.h"
#include "game/online/cloud_saves_handler.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/ui_top_panel.h"
#include "game/state/local_data.h"

namespace game {

ENGINE_COMPONENT(ProfileLoadMenu);

void ProfileLoadMenu::Describe(engine::Type<ProfileLoadMenu>& type) {
    type.Extends<BaseUIMenu>();
    type.Field("title", &ProfileLoadMenu::title);
    type.Method("StartDownloading", &ProfileLoadMenu::StartDownloading);
    type.Method("DenyProfileLoading", &ProfileLoadMenu::DenyProfileLoading);
}

void ProfileLoadMenu::Show(bool goingBack) {
    // A second Show on an open menu would subscribe again and put the offer back over a running
    // download.
    if (visible) return;
    BaseUIMenu::Show(goingBack);
    SetView(CloudSavesHandler::instance->saveUnreadable ? View::Unreadable : View::Offer);
    CloudSavesHandler::OnRequestComplete.Subscribe(*this, [this] { UpdateView(); });
}

void ProfileLoadMenu::Hide() {
    BaseUIMenu::Hide();
    CloudSavesHandler::OnRequestComplete.Unsubscribe(*this);
    SetView(View::None);
}

void ProfileLoadMenu::BeforeDeactivateSelf() { MainMenu()->MapSceneMngr->ShowStuffAfterGameplay(); }

void ProfileLoadMenu::StartDownloading() {
    // Further presses during a download are ignored, so one request runs at a time.
    if (CloudSavesHandler::instance->requestInProgress) return;
    CloudSavesHandler::instance->DownloadData(BackendCommunicationHandler::GetDeviceId());
    UpdateView();
}

void ProfileLoadMenu::DenyProfileLoading() {
    // All the flags are settled before the step back, so that whatever runs as the menu closes
    // already sees the refusal.
    CloudSavesHandler::instance->haveSaveToLoad = false;
    // A failed download no longer matters, and nothing else would take the connection message down.
    CloudSavesHandler::instance->networkError = false;
    LocalData::NeedCloudSaveCheck = false;
    escHandler->BackByStack();
}

void ProfileLoadMenu::UpdateView() {
    // A running request comes first, since the outcome is open until it ends. Success is simply
    // what is left over, so a new kind of failure needs its test above the last branch.
    if (CloudSavesHandler::instance->requestInProgress)
        SetView(View::Loading);
    else if (CloudSavesHandler::instance->saveUnreadable)
        SetView(View::Unreadable);
    else if (CloudSavesHandler::instance->networkError)
        SetView(View::Error);
    else
        TakeUpRestoredSave();
}

void ProfileLoadMenu::SetView(View view) {
    // A closing screen keeps its title while it fades.
    if (view != View::None) title->SetKey(view == View::Unreadable ? "restore_unreadable_title" : "restore_title");
    // At most one of the four is on, and None turns them all off, which lets the menu fade without
    // content.
    SetAnimatorBool("content_visible", view == View::Offer);
    SetAnimatorBool("loading_visible", view == View::Loading);
    SetAnimatorBool("error_visible", view == View::Error);
    SetAnimatorBool("unreadable_visible", view == View::Unreadable);
}

void ProfileLoadMenu::TakeUpRestoredSave() {
    SetView(View::None);
    EscHandlerMainMenu& menus = *MainMenu();
    // The scene, the ship and the top panel are refreshed while this menu is still up, and only
    // then does it step back.
    menus.MapSceneMngr->SetUpScene();
    menus.customizationHandler->UpdateShip(true);
    menus.topPanel->RefreshAll();
    menus.BackByStack();
}

}  // namespace game
