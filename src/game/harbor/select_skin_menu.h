#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// The captain's wardrobe.
class SelectSkinMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<SelectSkinMenu>& type);

    /// Only from the harbor, and only while nothing else is going on there.
    void Show(bool goingBack) override;
    void SwitchSkin(bool isVip);

private:
    void ShowChoice();

    engine::Ref<engine::Object> standartBtn, vipBtn, standartSelectdCheck, vipSelectdCheck;
};

}  // namespace game
