#include "game/harbor/prestige_confirm_menu.h"

#include "game/modes/map_ui_script.h"
#include "game/shell/esc_handler_main_menu.h"

namespace game {

ENGINE_COMPONENT(PrestigeConfirmMenu);

void PrestigeConfirmMenu::BeforeDeactivateSelf() { MainMenu()->GameMap->OnPrestigeDismissed(); }

}  // namespace game
