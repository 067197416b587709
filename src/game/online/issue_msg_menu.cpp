/*
 * Picks what to tell the player from the state of the version check and of the cloud requests.
 * Show subscribes to both completion events, so a request that ends runs UpdateView again, and
 * Hide ends the subscriptions. Once nothing is pending or wrong, UpdateView asks for the league
 * highscores and closes the menu.
 */
#include "game/online/issue_msg_menu.h"

#include "game/modes/map_scene_manager.h"
#include "game/online/backend_communication_handler.h"
#include "game/online/cloud_saves_handler.h"
#include "game/online/outside_links.h"
#include "game/shell/esc_handler_main_menu.h"

namespace game {

ENGINE_COMPONENT(IssueMsgMenu);

void IssueMsgMenu::Describe(engine::Type<IssueMsgMenu>& type) {
    type.Extends<BaseUIMenu>();
    type.Method("RetryConnection", &IssueMsgMenu::RetryConnection);
    type.Method("GoToStoreForUpdate", &IssueMsgMenu::GoToStoreForUpdate);
}

void IssueMsgMenu::Show(bool goingBack) {
    if (visible) return;
    BaseUIMenu::Show(goingBack);
    // Subscribing comes before UpdateView, which may call Hide at once; the other way round, a
    // closed menu would stay subscribed.
    BackendCommunicationHandler::OnVersionCheckComplete.Subscribe(*this, [this] { UpdateView(); });
    CloudSavesHandler::OnRequestComplete.Subscribe(*this, [this] { UpdateView(); });
    UpdateView();
}

void IssueMsgMenu::Hide() {
    BaseUIMenu::Hide();
    BackendCommunicationHandler::OnVersionCheckComplete.Unsubscribe(*this);
    CloudSavesHandler::OnRequestComplete.Unsubscribe(*this);
    SetView(View::None);
}

void IssueMsgMenu::BeforeDeactivateSelf() { MainMenu()->MapSceneMngr->ShowStuffAfterGameplay(); }

void IssueMsgMenu::UpdateView() {
    BackendCommunicationHandler& backend = *BackendCommunicationHandler::instance;
    const CloudSavesHandler& cloud = *CloudSavesHandler::instance;
    // Pending work outranks errors: with one request failed and the other still running, the
    // player sees the waiting view until both have ended.
    if (backend.CheckVersionInProgress() || cloud.requestInProgress) return SetView(View::Waiting);
    if (!backend.CheckVersionResponseOk() || cloud.networkError) return SetView(View::ConnectionIssue);
    if (!backend.VerIsUpToDate()) return SetView(View::OldVersion);

    backend.LoadLeagueHighscores();
    Hide();
}

void IssueMsgMenu::RetryConnection() {
    BackendCommunicationHandler& backend = *BackendCommunicationHandler::instance;
    CloudSavesHandler& cloud = *CloudSavesHandler::instance;
    // Repeats just the checks that have not succeeded, so a good version answer is kept while the
    // cloud check is tried again.
    if (!backend.CheckVersionResponseOk()) backend.CheckGameVersion(true);
    if (CloudSavesHandler::RunExistCheck && !cloud.cloudSaveExistChecked)
        cloud.IsProfileExisting(BackendCommunicationHandler::GetDeviceId(), true);
    UpdateView();
}

void IssueMsgMenu::GoToStoreForUpdate() { OpenStorePage(); }

void IssueMsgMenu::SetView(View view) {
    // Waiting and ConnectionIssue share this flag, and the next two tell them apart. None clears
    // all four.
    SetAnimatorBool("connection_error", view == View::Waiting || view == View::ConnectionIssue);
    SetAnimatorBool("loading_stuff", view == View::Waiting);
    SetAnimatorBool("connection_error_stuff", view == View::ConnectionIssue);
    SetAnimatorBool("old_ver", view == View::OldVersion);
}

}  // namespace game
