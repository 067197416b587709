#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/state/inventory_item.h"

namespace game {

class CustomizationHandler;
class RareItemDetailScript;

/// An item under the finger, lifted out of the strip or off the ship.
class InventoryWorldItem : public engine::Component {
public:
    static void Describe(engine::Type<InventoryWorldItem>& type);

    /// Starts the drag of the item with that strip index. Null, with no drag started, when the pool has no such item.
    static InventoryWorldItem* Lift(CustomizationHandler& harbor, int inventoryIdx, engine::Vec2 position);

    /// Installs, fuses or sells the item, as the target under it says. False when there is none.
    bool Drop();
    /// Leaves first, so that its targets see it go.
    void DespawnWithDelay();

    /// `slotIdx` is a ship slot, or one of the zones of `CatSlotScript`. Targets overlap: of those that the item
    /// is over, the one entered last counts.
    void CollideWithSlot(int slotIdx);
    void LeftSlot(int idx);

private:
    void Init(const InventoryItem& item);
    void SetCorrectDrag(bool overTarget);
    void DespawnSelf();

    // Only a hull has slots and a shield.
    std::vector<engine::Ref<engine::Object>> slots;
    engine::Ref<engine::Object> shieldStuff;
    std::vector<engine::Ref<RareItemDetailScript>> rareDetails;

    engine::Ref<CustomizationHandler> harbor;
    int inventoryIdx = -1;
    bool currectDrag = false;
    int draggedSlotIdx = -1;  // counts only with `currectDrag`
    /// Those that the item is over, in the order entered.
    std::vector<int> targets;
};

}  // namespace game
