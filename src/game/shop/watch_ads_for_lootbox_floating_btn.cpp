#include "game/shop/watch_ads_for_lootbox_floating_btn.h"

namespace game {

ENGINE_COMPONENT(WatchAdsForLootboxFloatingBtn);

}  // namespace game
