#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// Asks how the player likes the game, and leads to the store page or to a mail by the answer.
class RateDialogScript : public BaseUIMenu {
public:
    static void Describe(engine::Type<RateDialogScript>& type);

    void Show(bool goingBack) override;
    void Hide() override;
    void BeforeDeactivateSelf() override;

    void RateGame();
    void SendFeedback();
    void DontRateDontRemember();
    void Dissmissed();

private:
    void OnFocus(bool focused) override;

    void Answer(const std::string& eventKey, bool (*openLink)());

    /// The player has left through a link, and the dialog closes on their return.
    bool hiddenForRateOrFeedback = false;
};

}  // namespace game
