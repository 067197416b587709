/*
 * Passes a box's level to the listed picture pieces, which switch themselves on or off by it, and
 * hands the lid's state to the animator on its own object.
 */
#include "game/rewards/lootbox_icon.h"

#include "engine/animation/animator.h"
#include "game/rewards/lootbox_icon_upgrade_detail.h"

namespace game {

ENGINE_COMPONENT(LootboxIcon);

void LootboxIcon::Describe(engine::Type<LootboxIcon>& type) {
    type.Field("UpgradeDetails", &LootboxIcon::UpgradeDetails);
}

void LootboxIcon::ShowLevel(int lvl) {
    for (LootboxIconUpgradeDetail* detail : UpgradeDetails) detail->ShowForLevel(lvl);
}

void LootboxIcon::SetOpen(bool open) { Owner().Get<engine::Animator>()->SetBool("open", open); }

}  // namespace game
