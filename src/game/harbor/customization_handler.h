#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/state/inventory_item.h"

namespace game {

class ConnectTutorialHand;
class DamageMatrixView;
class EscHandlerMainMenu;
class InventoryStrip;
class ItemInfoPanel;
class PlayerScript;

/// The player's ship in the main-menu scene, and what happens to items in the shipyard. It names them by the indexes
/// of `strip_items.h`. Positions are in the world.
class CustomizationHandler : public engine::Component {
public:
    static constexpr int kNoSlot = -1;

    static void Describe(engine::Type<CustomizationHandler>& type);

    // The ship
    /// Fits the ship from the inventory, shows it and saves it. `onStart` says that the player has not changed it.
    void UpdateShip(bool onStart);
    /// Until the next `UpdateShip`.
    void DespawnCurrentShip();
    /// `newPos` is within the ship's container.
    void MoveOnScreenShipToPos(engine::Vec2 newPos, bool shouldScaleDown);
    void ReturnOnScreenShipToDefaultPos();
    void UpdateDmgMatrixForInstalledItems();

    // The screen and its selection
    void OnOpenShipyard();
    void OnCloseShipyard();
    void InventorySelectionChanged(int newIdx, bool onOpenShipyard);
    void ShowSelectedItemDescription();
    void OnPrestigeGained() { selectedItemIdx = -1; }
    /// The top bar's back and shop buttons.
    void SetExitsVisible(bool shown);

    // A drag
    void ItemDragStart(int idx);
    void ItemDragEnd();
    void HoverOverShipSlot(int slotIdx);
    void HoverOverFuzeZone();
    void DruggedItemLeftFuzeZone();

    // Drops
    /// Merges the dragged item into the selected one, or offers to buy the coins that are missing for it.
    void Fuse(engine::Vec2 draggedItemPos);
    void ContinueFuseAfterCurrencyConvert() { Fuse(fuseItemPos); }
    void SellItemByIdx(int idx, engine::Vec2 draggedItemPos);
    /// `kNoSlot` takes a cat or gadget off the ship. For a hull the slot does not matter.
    void ItemInstalledOnShip(int itemIdx, int slotIdx);

    /// One of the tutorials that have the player drag an item is running.
    static bool InItemTutorial();
    static bool FuseTutorInSelectPhase() { return FuseTutorInSelectHullPhase || FuseTutorInSelectCatPhase; }

    /// The main menu is busy: a fuse is being counted up, or an advertisement's reward is on its way.
    inline static bool inFuseProcess = false;
    inline static bool willLvlUpOnFuse = false;
    inline static bool itemDragged = false;
    // A fuse tutorial waits first for its target to be selected, then for the material to be dropped on it.
    inline static bool FuseTutorInSelectHullPhase = false, FuseTutorInSelectCatPhase = false;
    inline static bool FuseTutorInDndHullPhase = false, FuseTutorInDndCatPhase = false;

    engine::Ref<PlayerScript> onScreenShip;
    engine::Ref<engine::Object> shipsContainer;
    engine::Ref<InventoryStrip> strip;

private:
    void OnCreate() override { UpdateShip(true); }

    // The ship
    void ShowShip();
    void SpawnShip(const std::string& templateName);
    void UpdateWeaponIndexesOnShip();
    /// Lights the slot that holds this item, if any does, and no other.
    void HighlightSlotOf(int idx);
    void ShowWeaknessTipToBeginners();

    void ShowSelectedItem();

    // Drops
    /// Takes the item out of the inventory, the strip and the ship; rebuilds the ship when it lost the item or when
    /// `shipChanged` says that another of its items did.
    void RemoveItem(int idx, bool shipChanged = false);
    engine::Routine ShowFuseSequence(InventoryItem before, int points);

    // Tutorials
    void StartTutorials();
    void ShowDragNDropHand(int idx, const engine::Object& target);
    void HideDragNDropHand();

    void ShowNextInstallStep();
    void ShowInstallItemTutorialHand();
    void AdvanceInstallTutorials(int installedIdx);
    void CompleteInstallTutorial();
    void CompleteCounterTutorial();

    void StartFuseTutorial();
    void ShowSelectHand(int idx);
    void StartFuseDragPhase();
    void CompleteFuseTutorial();
    void ShowDialogAfterFuseTutor();
    void SkipFuseTutorial();
    void LeaveFuseTutorial();

    void OfferItemInfoTutorial();
    void CompleteItemInfoTutorial();

    engine::Ref<EscHandlerMainMenu> escHandler;
    engine::Ref<DamageMatrixView> dmgMatrix;
    engine::Ref<ItemInfoPanel> infoPanel;

    int selectedItemIdx = -1;

    // These last until the next drag starts, so that a fuse can go on after a coin conversion.
    int draggedItemIdx = -1;
    int dragFusePoints = -1;  // -1: it cannot be fused
    int fusePrice = 0;
    engine::Vec2 fuseItemPos;

    /// Asks the fuse's count to finish at once.
    bool fuseSequenceBreaked = false;

    /// What the install or counter tutorial still wants on the ship, in order.
    std::vector<int> itemsForInstallOnShipIndexes;
    engine::Ref<ConnectTutorialHand> itemDragNDropTutorHand;
};

}  // namespace game
