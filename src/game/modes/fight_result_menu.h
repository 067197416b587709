#pragma once

#include "game/shell/base_ui_menu.h"

namespace engine {
class RectTransform;
}

namespace game {

class LeagueTable;

/// What the win and the loss screen share: one form for the league and one for pigs, and the way out of the battle.
/// Game time may stand at 0 all the while.
class FightResultMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<FightResultMenu>& type);

protected:
    static bool InLeagueRun();

    void ShowFormOfFightMode();
    /// Makes room for the taller form, or closes the gap under the shorter one. `up` is in canvas units.
    void MoveOkButton(float up);
    /// Brings the curtain down, behind which the scene that is being loaded takes over.
    void LeaveBattle();

    engine::Ref<LeagueTable> table;

private:
    engine::Ref<engine::Object> quickFightStuff, regataStuff;
    engine::Ref<engine::RectTransform> okBtnRect;
};

}  // namespace game
