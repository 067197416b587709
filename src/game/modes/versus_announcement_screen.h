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
    /// One captain's half of the screen.
    struct Side {
        static void Describe(engine::Type<Side>& type);

        void Present(const ShipSetupData& ship, int league, bool rare) const;

        engine::Ref<engine::Label> nick, lvl, strenth;
        engine::Ref<engine::Object> captain, rareCaptain;
    };

    /// Lets the player fire.
    void OnFullyShown();
    /// The jingle stands in for the battle's music until it is over or the duel starts.
    void PlayJingle();
    void EndJingle();

    void PlayAnnounceCatsAppearSound();
    void PlayAnnounceNamesAppearSound();
    void PlayVsSound();
    void PlayAnnounceEndSound();

    Side player, enemy;
    int openCounter = 0;  // duels since the scene was loaded
};

}  // namespace game
