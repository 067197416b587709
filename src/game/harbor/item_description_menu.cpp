#include "game/harbor/item_description_menu.h"

namespace game {

ENGINE_COMPONENT(ItemDescriptionMenu);

}  // namespace game
