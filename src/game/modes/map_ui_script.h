#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// Incomplete.
class MapUIScript : public BaseUIMenu {
public:
    void ShowStuffAfterLeagueEnd() {}
};

}  // namespace game
