/*
 * Runs the feedback form: a long enough text enables the send button, and sending mails the text,
 * hides the form and opens a thank-you lootbox. The `sent` flag ties the steps together. It stops
 * a second mail, and it decides whether the map's follow-up screens come when the form closes or
 * only on the way back from the lootbox.
 */
#include "game/online/feedback_menu_script.h"

#include "engine/core/strings.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "game/modes/map_scene_manager.h"
#include "game/rewards/open_lootbox_menu_script.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/state/local_data.h"
#include "game/state/lootbox.h"
#include "platform/device/device.h"
#include "platform/mail/simple_email_sender.h"

namespace game {

ENGINE_COMPONENT(FeedbackMenuScript);

void FeedbackMenuScript::Describe(engine::Type<FeedbackMenuScript>& type) {
    type.Extends<BaseUIMenu>();
    type.Field("feedbackText", &FeedbackMenuScript::feedbackText);
    type.Field("sendBtn", &FeedbackMenuScript::sendBtn);
    type.Method("OnFeedbackTextChanged", &FeedbackMenuScript::OnFeedbackTextChanged);
    type.Method("SendFeedbackEmail", &FeedbackMenuScript::SendFeedbackEmail);
}

void FeedbackMenuScript::Show(bool goingBack) {
    if (visible) return;
    // On the way back from the lootbox the form is not shown again: it takes itself off the back
    // stack and lets the map go on.
    if (goingBack && sent) {
        escHandler->RemoveTopElementFromStack();
        return MainMenu()->MapSceneMngr->ShowStuffAfterGameplay();
    }
    BaseUIMenu::Show(goingBack);
    SetAnimatorBool("back_btn_visible", true);
    LocalData::FeedbackScreenShown = true;
    sent = false;
    feedbackText->SetText("");
    sendBtn->interactable = false;
}

void FeedbackMenuScript::Hide() {
    if (!visible) return;
    BaseUIMenu::Hide();
    SetAnimatorBool("back_btn_visible", false);
}

void FeedbackMenuScript::BeforeDeactivateSelf() {
    // The lootbox and its rewards come first.
    if (!sent) MainMenu()->MapSceneMngr->ShowStuffAfterGameplay();
}

void FeedbackMenuScript::OnUpdate() {
    // The back button is hidden while the player types.
    if (visible) SetAnimatorBool("back_btn_visible", !feedbackText->Focused());
}

void FeedbackMenuScript::OnFeedbackTextChanged() {
    constexpr size_t kShortestText = 6;  // characters
    // Counts characters, not bytes, without the spaces around them: " héllo " has 5 and keeps the
    // button off, though it takes 6 bytes, while "héllo!" has 6 and turns it on.
    sendBtn->interactable = engine::DecodeUtf8(engine::Trim(feedbackText->Text())).size() >= kShortestText;
}

void FeedbackMenuScript::SendFeedbackEmail() {
    // Sets the flag and reads its old value in one step, so a second tap returns here. It must be
    // set before Hide, or BeforeDeactivateSelf would bring up the follow-up screens together with
    // the lootbox.
    if (std::exchange(sent, true)) return;
    const std::string body =
        fmt::format("{}\nVer: {} Platform: Android", feedbackText->Text(), platform::Device::Get().AppVersion());
    auto& sender = platform::SimpleEmailSender::Get();
    // The mail goes to the sender's own account. Its result is only logged, and the lootbox opens
    // without waiting for it.
    sender.Send(sender.Account(), "Saltwhisker in-game feedback form", body, {}, platform::LogSendResult);
    Hide();
    OpenThankYouLootbox();
}

void FeedbackMenuScript::OpenThankYouLootbox() {
    constexpr int kItems = 3;
    const Lootbox box{.randItemsCount = kItems, .name = "league_win_lootbox", .leagueNum = LocalData::AvatarLvl};
    OpenLootboxMenuScript& opening = *MainMenu()->TapOnOpenedLootboxMenu;
    opening.SetLootbox(box, OpenLootboxMenuScript::kNoSlot, false, false);
    opening.Show(false);
}

}  // namespace game
