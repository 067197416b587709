#pragma once

#include "engine/scene/component.h"

namespace game {

/// Incomplete.
class CustomizationHandler : public engine::Component {
public:
    void UpdateShip(bool) {}
    void InventorySelectionChanged(int /*newIdx*/, bool /*selectedByClickOnShip*/, bool /*onOpenShipyard*/) {}
    void ItemDragStart(int /*idx*/) {}
    void ItemDragEnd() {}
    void HoverOverFuzeZone() {}
    void DruggedItemLeftFuzeZone() {}
    void Fuse(engine::Vec2 /*draggedItemPos*/) {}
    void SellItemByIdx(int /*idx*/, engine::Vec2 /*draggedItemPos*/) {}
    void ItemInstalledOnShip(int /*itemIdx*/, int /*slotIdx*/) {}

    inline static bool inFuseProcess = false;
    inline static bool willLvlUpOnFuse = false;
    inline static bool itemDragged = false;
    inline static bool FuseTutorInSelectHullPhase = false, FuseTutorInSelectCatPhase = false;
};

}  // namespace game
