/*
 * Follows one item through a drag. Lift spawns it from the pool by name and tells the harbor that
 * the drag has begun, CollideWithSlot and LeftSlot keep the list of targets under it, and Drop
 * hands the current target to the harbor as a fuse, a sale or an install. DespawnWithDelay ends
 * the drag either way, since Drop leaves the object in place.
 */
#include "game/harbor/inventory_world_item.h"

#include "engine/animation/animator.h"
#include "game/battle/cat_slot_script.h"
#include "game/battle/rare_item_detail_script.h"
#include "game/harbor/customization_handler.h"
#include "game/harbor/strip_items.h"
#include "game/shell/pools_manager.h"

namespace game {

ENGINE_COMPONENT(InventoryWorldItem);

void InventoryWorldItem::Describe(engine::Type<InventoryWorldItem>& type) {
    type.Field("slots", &InventoryWorldItem::slots);
    type.Field("shieldStuff", &InventoryWorldItem::shieldStuff);
    type.Field("rareDetails", &InventoryWorldItem::rareDetails);
    type.Method("DespawnSelf", &InventoryWorldItem::DespawnSelf);
}

InventoryWorldItem* InventoryWorldItem::Lift(CustomizationHandler& harbor, int inventoryIdx, engine::Vec2 position) {
    const InventoryItem& item = StripItem(inventoryIdx);
    // Tiers count from zero but the names from one, so a tier 0 item asks for a name that ends in
    // "_world_t1".
    const std::string name = fmt::format("{}_world_t{}", item.GetName(), item.tier + 1);
    auto* lifted = PoolsManager::Spawn<InventoryWorldItem>(name, position);
    if (!lifted) return nullptr;
    lifted->harbor = &harbor;
    lifted->inventoryIdx = inventoryIdx;
    lifted->Init(item);
    harbor.ItemDragStart(inventoryIdx);
    return lifted;
}

void InventoryWorldItem::Init(const InventoryItem& item) {
    for (size_t i = 0; i < slots.size(); ++i) slots[i]->SetActive(item.hullData.activeSlots.at(i));
    if (shieldStuff) shieldStuff->SetActive(item.hullData.shield);
    for (RareItemDetailScript* detail : rareDetails) detail->SetSprite(item.IsRare());
    // A pooled object may still hold the targets of its previous drag.
    targets.clear();
    SetCorrectDrag(false);
    Owner().Get<engine::Animator>()->SetTrigger("lifted");
}

bool InventoryWorldItem::Drop() {
    // The flag decides, because draggedSlotIdx keeps its last value after the item has left that
    // target.
    if (!currectDrag) return false;
    if (draggedSlotIdx == CatSlotScript::kFuseZone)
        harbor->Fuse(Owner().Position());
    else if (draggedSlotIdx == CatSlotScript::kSellZone)
        harbor->SellItemByIdx(inventoryIdx, Owner().Position());
    else
        harbor->ItemInstalledOnShip(inventoryIdx, draggedSlotIdx);
    return true;
}

void InventoryWorldItem::DespawnWithDelay() {
    constexpr engine::Vec2 kOutOfReach{0, -1000};
    constexpr float kDelay = 0.1f;
    // With the list empty, a LeftSlot that arrives during the delay cannot fall back to an older
    // target.
    targets.clear();
    SetCorrectDrag(false);
    Owner().SetPosition(kOutOfReach);
    Call("DespawnSelf", kDelay, engine::Clock::Real);
}

// DespawnWithDelay asks for this method by the string registered in Describe, so the two must
// change together.
void InventoryWorldItem::DespawnSelf() { PoolsManager::Despawn(Owner()); }

void InventoryWorldItem::CollideWithSlot(int slotIdx) {
    // Erasing first keeps each target in the list once: entering 2, 5 and 2 again leaves 5, 2.
    std::erase(targets, slotIdx);
    targets.push_back(slotIdx);
    SetCorrectDrag(true);
    draggedSlotIdx = slotIdx;
    if (slotIdx >= 0) harbor->HoverOverShipSlot(slotIdx);
}

void InventoryWorldItem::LeftSlot(int idx) {
    std::erase(targets, idx);
    // With 3 and then 5 entered, leaving 3 changes nothing for the harbor, while leaving 5 makes 3
    // the target again.
    if (idx != draggedSlotIdx) return;
    if (!targets.empty()) return CollideWithSlot(targets.back());
    SetCorrectDrag(false);
    harbor->UpdateDmgMatrixForInstalledItems();
}

void InventoryWorldItem::SetCorrectDrag(bool overTarget) {
    currectDrag = overTarget;
    Owner().Get<engine::Animator>()->SetBool("correctDrag", overTarget);
}

}  // namespace game
