#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// Incomplete.
class LeagueTableMenu : public BaseUIMenu {
public:
    void HighlightPlayerByIdx(int /*idx*/, bool /*highlightOpponentBeforeFight*/) {}
};

}  // namespace game
