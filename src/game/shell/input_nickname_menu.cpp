/*
 * Runs the nickname form from its opening to the win screen. Show focuses the field and stops game
 * time; Confirm tidies and checks the text, and either shows an error and keeps the form open or
 * stores the name and hides the form. The win screen is opened from BeforeDeactivateSelf, not from
 * Confirm.
 */
#include "game/shell/input_nickname_menu.h"

#include "engine/core/host.h"
#include "engine/text/label.h"
#include "engine/ui/text_field.h"
#include "game/modes/level_complete_menu.h"
#include "game/online/analytics_events_handler.h"
#include "game/shell/esc_handler.h"
#include "game/shell/nickname.h"
#include "game/shell/ui_top_panel.h"
#include "game/state/local_data.h"
#include "game/world/special_effects_helper.h"

namespace game {
namespace {

// The first call carries the step as a suffix, as in "Progress:Nick_Input:NickInputStart"; the
// second passes it as a separate argument.
void ReportStep(const std::string& step) {
    AnalyticsEventsHandler::DesignEventGA("Progress:Nick_Input:" + step);
    AnalyticsEventsHandler::DesignEvent("Tutorials", "NickInput", step, true, true);
}

}  // namespace

ENGINE_COMPONENT(InputNicknameMenu);

void InputNicknameMenu::Describe(engine::Type<InputNicknameMenu>& type) {
    type.Extends<BaseUIMenu>();
    type.Field("nickInput", &InputNicknameMenu::nickInput);
    type.Field("errorText", &InputNicknameMenu::errorText);
    type.Method("Confirm", &InputNicknameMenu::Confirm);
    type.Method("TextChanged", &InputNicknameMenu::TextChanged);
}

void InputNicknameMenu::Show(bool goingBack) {
    if (visible) return;
    BaseUIMenu::Show(goingBack);
    SetAnimatorBool("form_stuff_visible", true);
    nickInput->Focus();
    // The start is reported once, however often the form is shown.
    if (LocalData::NickInptShown.RaiseOnce()) ReportStep("NickInputStart");
    SpecialEffectsHelper::SlowMotion(0);
}

void InputNicknameMenu::Hide() {
    if (!visible) return;
    BaseUIMenu::Hide();
    SetAnimatorBool("form_stuff_visible", false);
    nickInput->Blur();
}

void InputNicknameMenu::BeforeDeactivateSelf() { escHandler->lvlComplete->Show(false); }

void InputNicknameMenu::OnUpdate() {
    // The animator is touched only when the keyboard has come or gone since the last look, not on
    // every frame.
    if (!visible || keyboardVisible == engine::Host::typingArea.has_value()) return;
    keyboardVisible = !keyboardVisible;
    SetAnimatorBool("keyboard_visible", keyboardVisible);
}

void InputNicknameMenu::Confirm() {
    if (!visible) return;
    // The tidied text is both checked and saved: " Tom Cat " becomes "Tom_Cat", 7 units long.
    const std::string nickname = TidyNickname(nickInput->Text());
    switch (CheckNickname(nickname)) {
        case NicknameFault::Length: return ShowError("error_nick_too_short");
        case NicknameFault::Characters: return ShowError("error_wrong_characters");
        case NicknameFault::None: break;
    }

    LocalData::Nickname = nickname;
    // UpdateNick is handed no name, so the new one is stored before it is called.
    escHandler->topPanel->UpdateNick();
    escHandler->topPanel->RefreshCurrency();
    Hide();
    ReportStep("NickInputComplete");
}

void InputNicknameMenu::ShowError(std::string key) {
    errorText->SetKey(std::move(key));
    SetAnimatorBool("wrong_nickname", true);
    // Never cleared again, so after a first error every long enough text takes the warning away.
    errorShowed = true;
    nickInput->Focus();
}

void InputNicknameMenu::TextChanged() {
    // Length alone is tested here, on the text as typed: "ab" keeps the warning, "abc" removes it.
    // Characters are judged again at Confirm.
    if (errorShowed && NicknameLength(nickInput->Text()) >= kShortestNickname) SetAnimatorBool("wrong_nickname", false);
}

}  // namespace game
