#pragma once

#include "game/shell/base_ui_menu.h"

namespace engine {
class Label;
}

namespace game {

/// Offers a player in the last league to start over with a higher prestige. The league map takes over when it closes.
class PrestigeConfirmMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<PrestigeConfirmMenu>& type);

    void Show(bool goingBack) override;
    void BeforeDeactivateSelf() override;
    /// Trades the items, lootboxes, coins and league for a rare starter set.
    void OnConfirmPressed();

private:
    engine::Ref<engine::Label> titleText;
};

}  // namespace game
