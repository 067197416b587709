#pragma once

#include "engine/scene/component.h"
#include "game/state/inventory_item.h"

namespace game {

/// Incomplete.
class InventoryWorldItem : public engine::Component {
public:
    void Init(const PerSlot<bool>& /*activeSlots*/, bool /*rare*/, bool /*haveShield*/, int /*tier*/) {}
    void CollideWithSlot(int /*slotIdx*/) {}
    void LeftSlot(int /*idx*/) {}
    void DespawnWithDelay() {}

    int DraggedSlotIdx() const { return -1; }
    bool CurrectDrag() const { return false; }
};

}  // namespace game
