/*
 * Leads the player out to the store page or to a mail, and closes the dialog once they come back.
 * Answer raises hiddenForRateOrFeedback if there was a link to open, OnFocus acts on it when the
 * game regains focus, and Hide lowers it again. Entry, answers and exit are reported as analytics
 * events.
 */
#include "game/online/rate_dialog_script.h"

#include "game/modes/map_scene_manager.h"
#include "game/online/analytics_events_handler.h"
#include "game/online/outside_links.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/state/local_data.h"

namespace game {
namespace {

void Report(const std::string& key) {
    AnalyticsEventsHandler::DesignEvent("RateScreen", key, "true", LocalData::AvatarLvl, true, true);
}

}  // namespace

ENGINE_COMPONENT(RateDialogScript);

void RateDialogScript::Describe(engine::Type<RateDialogScript>& type) {
    type.Extends<BaseUIMenu>();
    type.Method("RateGame", &RateDialogScript::RateGame);
    type.Method("SendFeedback", &RateDialogScript::SendFeedback);
    type.Method("DontRateDontRemember", &RateDialogScript::DontRateDontRemember);
    type.Method("Dissmissed", &RateDialogScript::Dissmissed);
}

void RateDialogScript::Show(bool goingBack) {
    BaseUIMenu::Show(goingBack);
    // Set on showing, so it holds whatever the player answers.
    LocalData::RateShown = true;
    Report("RateEnter");
}

void RateDialogScript::Hide() {
    // Hiding a closed dialog must not report a second exit or run the after-gameplay step again.
    if (!visible) return;
    hiddenForRateOrFeedback = false;
    BaseUIMenu::Hide();
    MainMenu()->MapSceneMngr->ShowStuffAfterGameplay();
    Report("RateExit");
}

void RateDialogScript::BeforeDeactivateSelf() { MainMenu()->MapSceneMngr->ShowStuffAfterGameplay(); }

void RateDialogScript::RateGame() { Answer("RateHigh", OpenStorePage); }

void RateDialogScript::SendFeedback() { Answer("RateLow", OpenFeedbackMail); }

void RateDialogScript::DontRateDontRemember() { LocalData::DontRemindRate = true; }

void RateDialogScript::Dissmissed() { Report("RateExit"); }

void RateDialogScript::Answer(const std::string& eventKey, bool (*openLink)()) {
    // Either answer ends the reminders, even if no address is set and nothing opens.
    LocalData::DontRemindRate = true;
    hiddenForRateOrFeedback = openLink();
    Report(eventKey);
    // With nowhere to go there is no return to wait for.
    if (!hiddenForRateOrFeedback) escHandler->BackByStack();
}

void RateDialogScript::OnFocus(bool focused) {
    // Focus also returns after interruptions that have nothing to do with a link; the flag keeps
    // the dialog open then.
    if (focused && hiddenForRateOrFeedback) escHandler->BackByStack();
}

}  // namespace game
