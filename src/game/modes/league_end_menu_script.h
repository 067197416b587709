#pragma once

#include "game/shell/base_ui_menu.h"

namespace engine {
class Label;
}

namespace game {

class LeagueEmblem;

/// The notice that a league has ended. Closing it sends the map's sequence on.
class LeagueEndMenuScript : public BaseUIMenu {
public:
    static void Describe(engine::Type<LeagueEndMenuScript>& type);

    /// Saves the result for the next time the screen is due.
    static void SetLeagueResults(bool win, int number, int place);

    void Show(bool goingBack) override;
    void BeforeDeactivateSelf() override;

private:
    engine::Ref<engine::Label> titleText, descriptionText;
    engine::Ref<LeagueEmblem> emblem;
};

}  // namespace game
