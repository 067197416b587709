/*
 * Registers the two level bounds, both inclusive; left at 0 and 0, they show the piece at level 0
 * alone.
 */
#include "game/rewards/lootbox_icon_upgrade_detail.h"

namespace game {

ENGINE_COMPONENT(LootboxIconUpgradeDetail);

void LootboxIconUpgradeDetail::Describe(engine::Type<LootboxIconUpgradeDetail>& type) {
    type.Field("enabledFromLvl", &LootboxIconUpgradeDetail::enabledFromLvl);
    type.Field("enabledTillLvl", &LootboxIconUpgradeDetail::enabledTillLvl);
}

}  // namespace game
