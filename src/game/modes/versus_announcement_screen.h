#pragma once

#include "game/shell/base_ui_menu.h"

namespace engine {
class Label;
}

namespace game {

struct ShipSetupData;

/// Names the two captains of a duel, and stays up until the player's first shot.
class VersusAnnouncementScreen : public BaseUIMenu {
public:
    static void Describe(engine::Type<VersusAnnouncementScreen>& type);

    void Show(bool goingBack) override;
    void Hide() override;
    /// Ends the run of duels and goes to its results.
    void ToMapBtnPressed();

private:
    /// Lets the player fire.
    void OnFullyShown();

    void PlayAnnounceCatsAppearSound();
    void PlayAnnounceNamesAppearSound();
    void PlayVsSound();
    void PlayAnnounceEndSound();

    engine::Ref<engine::Label> playerNick, enemyNick, playerLvl, enemyLvl, playerStrenth, enemyStrenth;
    int openCounter = 0;  // duels since the scene was loaded
};

}  // namespace game
