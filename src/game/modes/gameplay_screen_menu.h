#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

class GameHUDScript;
class PlayerScript;

/// The fight itself, as the root of the battle's back stack: while a menu covers it, the fight stands still.
class GameplayScreenMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<GameplayScreenMenu>& type);

    void Show(bool goingBack) override;
    void Hide() override;

    inline static engine::Ref<PlayerScript> player;

private:
    void OnCreate() override;

    engine::Ref<GameHUDScript> gameHud;
};

}  // namespace game
