#pragma once

#include "game/shell/base_ui_menu.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// Holds the fight, and offers to go on with it, to start it over or to leave.
class PauseMenuScript : public BaseUIMenu {
public:
    static void Describe(engine::Type<PauseMenuScript>& type);

    void Show(bool goingBack) override;
    void Hide() override;
    /// A league run that has climbed ends on the win screen instead.
    void ToMainMenu();
    void Restart();

    /// The next scene is on its way; the back key and the buttons do nothing.
    bool Leaving = false;

private:
    void LeaveFor(const char* scene);

    engine::Ref<engine::ParticleSystem> bubbles;
    /// The buttons of a league run, and those of hunts and adventures.
    engine::Ref<engine::Object> regattaButtons, pigHuntButtons;
};

}  // namespace game
