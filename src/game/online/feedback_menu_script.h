#pragma once

#include "game/shell/base_ui_menu.h"

namespace engine {
class TextField;
}

namespace game {

/// Mails the player's words to the makers, and gives one lootbox for them whether or not the mail gets through.
class FeedbackMenuScript : public BaseUIMenu {
public:
    static void Describe(engine::Type<FeedbackMenuScript>& type);

    /// A back step to a form that has been sent passes on to the next screen.
    void Show(bool goingBack) override;
    void Hide() override;
    void BeforeDeactivateSelf() override;

    void OnFeedbackTextChanged();
    void SendFeedbackEmail();

private:
    void OnUpdate() override;

    void OpenThankYouLootbox();

    engine::Ref<engine::TextField> feedbackText;
    engine::Ref<engine::Button> sendBtn;

    bool sent = false;
};

}  // namespace game
