/*
 * Hands control back to the map's sequence after a league as this notice goes away.
 */
#include "game/modes/new_levels_soon_menu.h"

#include "game/modes/map_ui_script.h"
#include "game/shell/esc_handler_main_menu.h"

namespace game {

ENGINE_COMPONENT(NewLevelsSoonMenu);

void NewLevelsSoonMenu::BeforeDeactivateSelf() { MainMenu()->GameMap->ShowStuffAfterLeagueEnd(); }

}  // namespace game
