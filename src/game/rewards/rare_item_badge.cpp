/*
 * Shows which kind of item a rare item strengthens, by switching on one icon of a list, and writes
 * the bonus beside it.
 */
#include "game/rewards/rare_item_badge.h"

#include "engine/text/label.h"
#include "game/rewards/item_texts.h"
#include "game/state/inventory_item.h"

namespace game {
namespace {

// Gadgets are tested first, because the cat test would match them too. The second gadget type
// gives 7 + 1 = 8, and hull types are their own index.
int IconIndex(int itemType) {
    constexpr int kFirstCatIcon = 3, kFirstGadgetIcon = 7;
    if (itemType >= ItemType::kFirstGadget) return kFirstGadgetIcon + itemType - ItemType::kFirstGadget;
    if (itemType >= ItemType::kFirstCat) return kFirstCatIcon + itemType - ItemType::kFirstCat;
    return itemType;
}

}  // namespace

ENGINE_COMPONENT(RareItemBadge);

void RareItemBadge::Describe(engine::Type<RareItemBadge>& type) {
    type.Field("rareItemTypeIcons", &RareItemBadge::rareItemTypeIcons);
    type.Field("rareItemDesc", &RareItemBadge::rareItemDesc);
}

void RareItemBadge::Show(const InventoryItem& item) { Show(item.rarityType, item.rarityBonus); }

void RareItemBadge::Show(int rarityType, float rarityBonus) {
    // A bonus of exactly 1 changes nothing and hides the badge.
    Owner().SetActive(rarityBonus > 1);
    for (int i = 0; i < std::ssize(rareItemTypeIcons); ++i) rareItemTypeIcons[i]->SetActive(i == IconIndex(rarityType));
    rareItemDesc->SetText(RareBonusText(rarityBonus));
}

}  // namespace game
