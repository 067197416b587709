#include "game/shop/starter_pack_menu_script.h"

namespace game {

ENGINE_COMPONENT(StarterPackMenuScript);

}  // namespace game
