#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

class DropPreviewItem;

/// Incomplete.
class DropPreviewMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<DropPreviewMenu>& type) { type.Extends<BaseUIMenu>(); }

    /// Having nothing to show, it goes straight on to the next duel or to the results.
    void Show(bool goingBack) override;
    void SetCurrencyDrop(int /*piastre*/, int /*ruby*/, int /*mana*/, int /*batteries*/, bool /*canDouble*/) {}
    void AddItem(DropPreviewItem& /*item*/) {}

    /// The reward is that of a duel, and the battle goes on after it.
    inline static bool InBattleReward = false;
};

}  // namespace game
