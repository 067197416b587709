// Dragging an item, and installing or selling it.

#include "game/battle/cat_slot_script.h"
#include "game/battle/player_script.h"
#include "game/harbor/customization_handler.h"
#include "game/harbor/customization_screen.h"
#include "game/harbor/fuse_particle_effect.h"
#include "game/harbor/inventory_strip.h"
#include "game/harbor/item_trade.h"
#include "game/harbor/shipyard_reports.h"
#include "game/harbor/strip_items.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/shell/ui_top_panel.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"

namespace game {
namespace {

using Menus = EscHandlerMainMenu;

// Hulls take the indexes from 0 to HullCount() - 1. Going through all of them leaves no second
// hull selected.
void MakeShipHull(int hullIdx) {
    for (int idx = 0; idx < HullCount(); ++idx) StripItem(idx).hullData.selected = idx == hullIdx;
}

/// Whatever was in the slot goes back to the strip.
void PutInSlot(int itemIdx, int slotIdx) {
    // The slot is cleared before the new item takes it, so two items never share one. With kNoSlot
    // the loop changes nothing, and the last line takes the item off the ship.
    for (InventoryItem& item : InventoryScript::catsInventory.itemsList)
        if (item.catData.installedSlotIdx == slotIdx) item.catData.installedSlotIdx = CustomizationHandler::kNoSlot;
    StripItem(itemIdx).catData.installedSlotIdx = slotIdx;
}

}  // namespace

void CustomizationHandler::ItemDragStart(int idx) {
    if (inFuseProcess) fuseSequenceBreaked = true;
    itemDragged = true;
    willLvlUpOnFuse = false;
    draggedItemIdx = idx;
    // Stays -1 on each path below that finds no fuse, which makes Fuse ignore the drop instead of
    // using an earlier drag's points.
    dragFusePoints = -1;

    CustomizationScreen& screen = *escHandler->ShipyardUI;
    const InventoryItem &dragged = StripItem(idx), &selected = StripItem(selectedItemIdx);
    screen.SetBlackoutVisibility(true, !dragged.IsHull());
    // The only hull gets neither fuse points nor a price tooltip.
    if (dragged.IsHull() && HullCount() == 1) return;
    if (!dragged.IsHull() && onScreenShip) {
        onScreenShip->SetIsSlotsHighlighted(true);
        onScreenShip->HideWeaknessTip(false);
    }

    // An item at the top level takes no more points, and an item cannot be fused into itself.
    if (selected.lvl < kMaxItemLevel && idx != selectedItemIdx) {
        dragFusePoints = CalcFusePointsFromItem(dragged, selected);
        fusePrice = FusePrice(selected, dragFusePoints);
        // Compares a computed result with the present level; the selected item itself is not
        // changed until Fuse.
        willLvlUpOnFuse = WithFusePoints(selected, dragFusePoints).lvl > selected.lvl;
    }
    // The install and counter tutorials hide the tooltip only; the points and the price are
    // already set.
    if (dragFusePoints > 0 && !Menus::InSetupItemTutorial && !Menus::InContrTutorial)
        screen.ShowFuseTooltip(fusePrice, willLvlUpOnFuse);
    if (!InItemTutorial()) screen.ShowSellTooltip(SellPrice(dragged));
}

void CustomizationHandler::ItemDragEnd() {
    itemDragged = false;
    escHandler->ShipyardUI->HideTooltips();
    escHandler->ShipyardUI->SetBlackoutVisibility(false, true);
    // Brings the matrix back to what is really installed, whatever was shown during the drag.
    UpdateDmgMatrixForInstalledItems();
    if (!onScreenShip) return;
    onScreenShip->SetIsSlotsHighlighted(false);
    if (escHandler->ShipyardUI->visible) ShowWeaknessTipToBeginners();

    // An item that was lifted off the ship, and then not dropped after all, has to be put back.
    for (int slot = 0; slot < kShipSlotCount; ++slot)
        if (LocalData::PlayerShipSetup->InstalledItemsIds[slot] != ItemId::kNone &&
            !onScreenShip->GetSlotByIndex(slot).HaveInstalledItem())
            return ShowShip();
}

void CustomizationHandler::ItemInstalledOnShip(int itemIdx, int slotIdx) {
    // A fuse tutorial wants the item dropped on another item, so a drop on the ship is ignored.
    if (Menus::InHullFuseTutorial || Menus::InCatFuseTutorial) return;
    if (!InItemTutorial() && slotIdx != kNoSlot) ReportInstall();

    if (StripItem(itemIdx).IsHull())
        MakeShipHull(itemIdx);
    else
        PutInSlot(itemIdx, slotIdx);
    Singletons::Get<SfxManager>()->PlayItemInstallSound();
    // The inventory has to be marked first, because the ship is fitted from it.
    UpdateShip(false);
    InventoryScript::SaveInventory();
    strip->UpdateItemsSelection();
    AdvanceInstallTutorials(itemIdx);
    // Comes after the tutorial's step, since a running item tutorial refuses selections. If that
    // step ended the tutorial, the installed item gets selected.
    InventorySelectionChanged(itemIdx, false);
}

void CustomizationHandler::SellItemByIdx(int idx, engine::Vec2 draggedItemPos) {
    constexpr float kCoinsArrive = 1.5f;  // seconds
    // The price and the report need the item, so both come before RemoveItem; afterwards idx names
    // another item or none.
    const int sellPrice = SellPrice(StripItem(idx));
    const bool wasSelected = idx == selectedItemIdx;
    ReportSale(StripItem(idx), sellPrice);
    RemoveItem(idx);
    LocalData::Coins += sellPrice;

    escHandler->topPanel->RefreshCurrency(kCoinsArrive);
    FuseParticleEffect::Spawn("SellEffect", draggedItemPos, escHandler->topPanel->GetCoinsCounterPos());
    Singletons::Get<SfxManager>()->PlayItemSellSound();
    // RemoveItem settles the index but does not refresh the panel, which would still show the sold
    // item.
    if (wasSelected) InventorySelectionChanged(selectedItemIdx, false);
}

void CustomizationHandler::RemoveItem(int idx, bool shipChanged) {
    // Asked before the item is erased, while idx still names it.
    const bool rebuild = IsOnShip(idx) || shipChanged;
    EraseStripItem(idx);
    // Sets the hull marks again, now that the indexes may have shifted.
    MakeShipHull(ShipHullIdx());
    InventoryScript::SaveInventory();
    // Keeps the selection on the same item, or on a neighbor if that item is gone. With 4
    // selected, removing 2 gives 3. Removing 4 itself keeps 4, now the next item, unless it was
    // the last, which gives 3.
    if (idx < selectedItemIdx || selectedItemIdx == StripItemCount()) --selectedItemIdx;

    strip->ImplodeSpaceForWastedItem(idx);
    strip->UpdateItemsSelection();
    // Even if the ship lost nothing, its items may have moved to other strip indexes, so those are
    // updated at least.
    if (rebuild)
        UpdateShip(false);
    else
        UpdateWeaponIndexesOnShip();
}

}  // namespace game
