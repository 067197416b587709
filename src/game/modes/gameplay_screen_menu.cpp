/*
 * Ties the fight to the back stack: Show turns the HUD controls and the player's touch on and lets
 * the fight run, and Hide undoes this. The `visible` flag makes repeated calls harmless.
 */
#include "game/modes/gameplay_screen_menu.h"

#include "game/battle/player_script.h"
#include "game/shell/esc_handler.h"
#include "game/world/game_hud_script.h"

namespace game {

ENGINE_COMPONENT(GameplayScreenMenu);

void GameplayScreenMenu::Describe(engine::Type<GameplayScreenMenu>& type) {
    type.Extends<BaseUIMenu>();
    type.Field("gameHud", &GameplayScreenMenu::gameHud);
}

// The battle starts with this screen already up, so Show does nothing until a Hide has come first.
void GameplayScreenMenu::OnCreate() {
    visible = true;
    escHandler->AddMenuToStack(*this);
}

void GameplayScreenMenu::Show(bool goingBack) {
    if (visible) return;
    BaseUIMenu::Show(goingBack);
    gameHud->ActivateControls();
    // Without a player only the HUD controls are switched.
    if (!player) return;
    player->EnableTouch(false);
    player->Unpause();
}

void GameplayScreenMenu::Hide() {
    if (!visible) return;
    BaseUIMenu::Hide();
    gameHud->DeactivateControls();
    if (!player) return;
    player->DisableTouch(false);
    player->Pause();
}

}  // namespace game
