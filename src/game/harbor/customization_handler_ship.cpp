// The ship on show, its saved record and its damage matrix.

#include "engine/text/localization.h"
#include "game/battle/cat_slot_script.h"
#include "game/battle/player_script.h"
#include "game/harbor/customization_handler.h"
#include "game/harbor/damage_matrix_view.h"
#include "game/harbor/strip_items.h"
#include "game/online/backend_communication_handler.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/pools_manager.h"
#include "game/shell/ui_top_panel.h"
#include "game/state/local_data.h"

namespace game {
namespace {

using engine::Vec2;

constexpr float kShipScale = PlayerScript::kMooredScale;

/// Empty slots have index 0, which is never a cat's.
PlayerScript::InventoryIndexes InstalledIndexes() {
    // The braces fill the array with zeros, and that is what marks a slot as empty. The strip
    // lists the hulls first, so starting at HullCount() skips index 0 along with the other hulls.
    PlayerScript::InventoryIndexes indexes{};
    for (int idx = HullCount(); idx < StripItemCount(); ++idx)
        if (IsOnShip(idx)) indexes[StripItem(idx).catData.installedSlotIdx] = idx;
    // Here 0 is a real value: it means that the first hull in the strip is the one in use. The
    // test for an empty slot, index > 0, must not be applied to this entry.
    indexes[PlayerScript::kHullSlotIdx] = ShipHullIdx();
    return indexes;
}

// Builds the record from scratch out of the inventory, so nothing of the previous setup survives
// in it. A cat that has left the ship is gone from the record without having to be removed.
ShipSetupData ShipFromInventory() {
    ShipSetupData ship;
    ship.DeviceId = BackendCommunicationHandler::GetDeviceId();
    ship.NickName = LocalData::Nickname->empty() ? engine::Localize("you") : LocalData::Nickname.Get();
    ship.Lvl = LocalData::AvatarLvl;
    ship.Prestige = LocalData::Prestige;
    ship.Sub = true;
    ship.SetHull(StripItem(ShipHullIdx()));
    const auto indexes = InstalledIndexes();
    for (int slot = 0; slot < kShipSlotCount; ++slot)
        if (indexes[slot] > 0) ship.SetItemInSlot(slot, StripItem(indexes[slot]));
    // Strength is worked out from the record itself, so this has to follow the hull and the slot
    // items.
    ship.Strenth = ship.CalculateStrength();
    return ship;
}

// Running tweens are killed first. Otherwise an earlier glide would go on writing position and
// scale against the new one when the ship is sent back before it has arrived.
void Glide(engine::Object& ship, Vec2 position, float scale) {
    constexpr float kTime = 0.33f;
    KillTweens(ship);
    TweenLocalPosition(ship, position, kTime).With(engine::Ease::OutExpo);
    TweenScale(ship, scale, kTime).With(engine::Ease::OutExpo);
}

}  // namespace

// The order matters: the record is saved first because ShowShip and the damage matrix both read it
// from LocalData rather than from the inventory. Call this after a change to what is installed.
void CustomizationHandler::UpdateShip(bool onStart) {
    // With 12 items in the strip, a selection of -1 or 12 falls back to the hull in use, so the
    // steps below have a valid index.
    if (selectedItemIdx < 0 || selectedItemIdx >= StripItemCount()) selectedItemIdx = ShipHullIdx();
    LocalData::PlayerShipSetup = ShipFromInventory();
    ShowShip();
    escHandler->topPanel->RefreshStrengthLabel();
    UpdateDmgMatrixForInstalledItems();
    // At the start the record only mirrors the inventory, so it is not marked as changed and no
    // tip comes up.
    if (onStart) return;
    LocalData::ShipSetupChanged = true;
    ShowWeaknessTipToBeginners();
}

void CustomizationHandler::ShowShip() {
    const ShipSetupData& ship = LocalData::PlayerShipSetup.Get();
    const std::string templateName = PlayerScript::TemplateOf(ship);
    // The ship object is kept while its template stays the same, and is only set up again. Another
    // template name means another pooled object, so the old one has to go back first.
    if (onScreenShip && onScreenShip->Owner().name != templateName) DespawnCurrentShip();
    if (!onScreenShip) SpawnShip(templateName);
    if (!onScreenShip) return;
    onScreenShip->SetUpForHarbor(ship, InstalledIndexes(), false, true);
    // Dragging is enabled from the shipyard's Show to its Hide, so a refresh made in the harbor
    // lights no slot.
    if (CatSlotScript::ItemsDragNDropEnabled) HighlightSlotOf(selectedItemIdx);
}

// On a failed spawn onScreenShip stays null, which the callers check for. The pose is set after
// the parent because it is local to shipsContainer, and the shipyard screen moves and scales that
// container as a whole.
void CustomizationHandler::SpawnShip(const std::string& templateName) {
    onScreenShip = PoolsManager::Spawn<PlayerScript>(templateName);
    if (!onScreenShip) return;
    engine::Object& ship = onScreenShip->Owner();
    ship.SetParent(shipsContainer, engine::Keep::LocalPose);
    ship.SetLocalPosition(onScreenShip->MooredPosition());
    ship.SetLocalScale(kShipScale);
}

void CustomizationHandler::DespawnCurrentShip() {
    // The field is emptied before the teardown, so a repeated call finds null and returns.
    PlayerScript* ship = std::exchange(onScreenShip, nullptr);
    if (!ship) return;
    // A glide left running would go on moving an object that the pool may already have handed out
    // again.
    KillTweens(ship->Owner());
    ship->HideWeaknessTip(true);
    ship->DespawnInstalledItems();
    PoolsManager::Despawn(ship->Owner());
}

void CustomizationHandler::UpdateWeaponIndexesOnShip() {
    if (!onScreenShip) return;
    // Passes on fresh strip indexes without setting the ship up again. The array is walked in slot
    // order, hull entry included, and an empty slot receives 0.
    for (int slot = 0; const int idx : InstalledIndexes()) onScreenShip->UpdateSlotInventoryIdx(slot++, idx);
}

void CustomizationHandler::HighlightSlotOf(int idx) {
    if (!onScreenShip) return;
    // The sign is tested before IsOnShip, which needs a real index. An item that is not on the
    // ship yields kNoSlot, and the loop below then puts out the highlight of each slot.
    const int lit = idx >= 0 && IsOnShip(idx) ? StripItem(idx).catData.installedSlotIdx : kNoSlot;
    for (int slot = 0; slot < kShipSlotCount; ++slot) onScreenShip->GetSlotByIndex(slot).SetItemSelection(slot == lit);
}

void CustomizationHandler::MoveOnScreenShipToPos(Vec2 newPos, bool shouldScaleDown) {
    constexpr float kScaledDown = 0.8f * kShipScale;
    if (onScreenShip) Glide(onScreenShip->Owner(), newPos, shouldScaleDown ? kScaledDown : kShipScale);
}

void CustomizationHandler::ReturnOnScreenShipToDefaultPos() {
    if (onScreenShip) Glide(onScreenShip->Owner(), onScreenShip->MooredPosition(), kShipScale);
}

void CustomizationHandler::ShowWeaknessTipToBeginners() {
    constexpr int kLastBeginnerLeague = 3;
    // AvatarLvl is the league number, so a player in league 3 still gets the tip and one in league
    // 4 does not.
    if (onScreenShip && LocalData::AvatarLvl <= kLastBeginnerLeague) onScreenShip->ShowWeaknessTip(0);
}

void CustomizationHandler::UpdateDmgMatrixForInstalledItems() { dmgMatrix->Show(LocalData::PlayerShipSetup.Get()); }

// Needs a valid draggedItemIdx. The swap is tried on a copy, so the saved setup stays as it is
// until the item is really installed.
void CustomizationHandler::HoverOverShipSlot(int slotIdx) {
    const InventoryItem& dragged = StripItem(draggedItemIdx);
    if (dragged.IsHull()) return;
    ShipSetupData after = LocalData::PlayerShipSetup;
    // A cat dragged from slot 2 to slot 4 leaves slot 2 in the copy, or its damage would count
    // twice. Emptying comes before filling, so hovering over the cat's own slot puts it back and
    // shows no change.
    if (IsOnShip(draggedItemIdx)) after.SetItemInSlot(dragged.catData.installedSlotIdx, {});
    after.SetItemInSlot(slotIdx, dragged);
    dmgMatrix->ShowChange(LocalData::PlayerShipSetup.Get(), after);
}

}  // namespace game
