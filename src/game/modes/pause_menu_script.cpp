#include "game/modes/pause_menu_script.h"

namespace game {

ENGINE_COMPONENT(PauseMenuScript);

}  // namespace game
