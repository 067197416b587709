#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace game {

class DamageMatrixView;
class EscHandlerMainMenu;
class PlayerScript;

/// The player's ship in the main-menu scene, and what happens to items in the shipyard.
class CustomizationHandler : public engine::Component {
public:
    static void Describe(engine::Type<CustomizationHandler>& type);

    /// Fits the ship from the inventory, shows it and saves it. `onStart` says that the player has not changed it.
    void UpdateShip(bool onStart);
    /// Until the next `UpdateShip`.
    void DespawnCurrentShip();
    /// `newPos` is within the ship's container.
    void MoveOnScreenShipToPos(engine::Vec2 newPos, bool shouldScaleDown);
    void ReturnOnScreenShipToDefaultPos();
    void UpdateDmgMatrixForInstalledItems();
    void OnPrestigeGained() { selectedItemIdx = -1; }

    void InventorySelectionChanged(int /*newIdx*/, bool /*selectedByClickOnShip*/, bool /*onOpenShipyard*/) {}
    void ItemDragStart(int /*idx*/) {}
    void ItemDragEnd() {}
    void HoverOverFuzeZone() {}
    void DruggedItemLeftFuzeZone() {}
    void Fuse(engine::Vec2 /*draggedItemPos*/) {}
    void ContinueFuseAfterCurrencyConvert() {}
    void SellItemByIdx(int /*idx*/, engine::Vec2 /*draggedItemPos*/) {}
    void ItemInstalledOnShip(int /*itemIdx*/, int /*slotIdx*/) {}

    inline static bool inFuseProcess = false;
    inline static bool willLvlUpOnFuse = false;
    inline static bool itemDragged = false;
    inline static bool FuseTutorInSelectHullPhase = false, FuseTutorInSelectCatPhase = false;

    engine::Ref<PlayerScript> onScreenShip;
    engine::Ref<engine::Object> shipsContainer;

private:
    void OnCreate() override { UpdateShip(true); }

    void ShowShip();
    void SpawnShip(const std::string& templateName);
    void ShowWeaknessTipToBeginners();

    engine::Ref<EscHandlerMainMenu> escHandler;
    engine::Ref<DamageMatrixView> dmgMatrix;
    int selectedItemIdx = -1;
};

}  // namespace game
