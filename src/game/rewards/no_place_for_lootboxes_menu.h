#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// Warns, on the way to a fight, that a box won in it would find no free slot.
class NoPlaceForLootboxesMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<NoPlaceForLootboxesMenu>& type);

    void Show(bool goingBack) override;
    void BeforeDeactivateSelf() override;

    /// Where the player was heading: to the adventure map, or else to a pig hunt.
    inline static bool openAdvanture = false;

private:
    void OkClicked();

    bool confirmed = false;
};

}  // namespace game
