#include "game/rewards/lootbox_info_menu.h"

namespace game {

ENGINE_COMPONENT(LootboxInfoMenu);

}  // namespace game
