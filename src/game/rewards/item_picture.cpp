/*
 * Shows an item's icon inside this component's rectangle, on an object borrowed from a pool. The
 * name and tier pick the pooled icon, which is then dressed for this copy of the item, attached
 * and scaled. One icon is held at a time, and it goes back before the next is taken.
 */
#include "game/rewards/item_picture.h"

#include "engine/scene/rect_transform.h"
#include "game/battle/inventory_cat_icon.h"
#include "game/battle/inventory_hull_icon.h"
#include "game/battle/rare_item_detail_script.h"
#include "game/shell/pools_manager.h"
#include "game/state/inventory_item.h"

namespace game {
namespace {

void Dress(const engine::Object& icon, const InventoryItem& item) {
    const auto* hull = icon.Get<InventoryHullIcon>();
    // An icon has to carry the hull component or the cat one; without the first, the second is
    // read unchecked.
    for (RareItemDetailScript* detail : hull ? hull->rareDetails : icon.Get<InventoryCatIcon>()->rareDetails)
        detail->SetSprite(item.IsRare());
    if (!hull) return;
    for (int slot = 0; slot < kShipSlotCount; ++slot) hull->CatSlots[slot]->SetActive(item.hullData.activeSlots[slot]);
    hull->ShieldStuff->SetActive(item.hullData.shield);
}

}  // namespace

ENGINE_COMPONENT(ItemPicture);

bool ItemPicture::Show(const InventoryItem& item) {
    // Clearing first means that a failed spawn leaves the picture empty.
    Clear();
    // Tiers count from 0 and icon names from 1, so tier 2 ends in "_ui_t3".
    const std::string name = fmt::format("{}_ui_t{}", item.GetName(), item.tier + 1);
    itemIcon = PoolsManager::Spawn(name);
    if (!itemIcon) {
        engine::Log("Can't spawn {}", name);
        return false;
    }
    Dress(*itemIcon, item);

    const engine::Vec2 room = Owner().Frame()->Size(), size = itemIcon->Frame()->Size();
    itemIcon->SetParent(&Owner(), engine::Keep::LocalPose);
    itemIcon->Frame()->SetAnchoredPosition({});
    // The smaller ratio keeps the proportions: a 100 by 100 icon in a room of 200 by 50 is scaled
    // by 0.5.
    itemIcon->SetLocalScale(std::min(room.x / size.x, room.y / size.y));
    return true;
}

void ItemPicture::Clear() {
    if (itemIcon) PoolsManager::Despawn(*itemIcon);
    // Forgotten once returned, so a second Clear does not despawn it again.
    itemIcon = nullptr;
}

}  // namespace game
