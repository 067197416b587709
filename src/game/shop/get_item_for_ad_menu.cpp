#include "game/shop/get_item_for_ad_menu.h"

#include "game/modes/map_scene_manager.h"
#include "game/shell/esc_handler_main_menu.h"

namespace game {

ENGINE_COMPONENT(GetItemForAdMenu);

void GetItemForAdMenu::Show(bool) {
    if (!EscHandlerMainMenu::RequiredStuffShown) MainMenu()->MapSceneMngr->ShowStuffAfterGameplay();
}

}  // namespace game
