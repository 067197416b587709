// Tapping and dragging installed items, and taking dropped ones.

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/hit_test.h"
#include "game/battle/cat_slot_script.h"
#include "game/harbor/customization_handler.h"
#include "game/harbor/customization_screen.h"
#include "game/harbor/inventory_ui_item.h"
#include "game/harbor/inventory_world_item.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/pools_manager.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"

namespace game {
namespace {

using engine::Vec2;

// The square of about 0.14 units, since 0.14 * 0.14 is close to 0.02. Drag compares it with a
// squared length, which spares a square root.
constexpr float kSquaredDragStart = 0.02f;  // world units, squared

engine::Ref<CustomizationHandler> Shipyard() { return engine::Scenes::Get().Find<CustomizationHandler>(); }

Vec2 InWorld(Vec2 pixel) { return engine::Camera::Main()->ScreenToWorld(pixel); }

}  // namespace

// Turns the first touch into a tap or a drag of the installed item. After the back button, the
// slot ends its own touch and then stays deaf until `otherItemTouchInProgress` is false. EndDrag
// clears that flag, so a slot that held the touch itself recovers in the same frame, while one
// that did not waits for the other item.
void CatSlotScript::OnUpdate() {
    if (backButtonClicked) {
        if (touchStarted) EndDrag();
        if (!InventoryUIItem::otherItemTouchInProgress) backButtonClicked = false;
        return;
    }
    // Touches can become forbidden halfway through a drag, for example when a tutorial starts. The
    // drag then ends here without a Drop.
    if (engine::Input::Touches().empty() || !TouchAllowed()) {
        if (touchStarted) EndDrag();
        return;
    }

    const engine::Touch& touch = engine::Input::Touches().front();
    // Began is handled before the test of `touchStarted`, because CheckStartTouch is what sets it.
    // The later phases matter only to the slot that took the touch.
    if (touch.phase == engine::TouchPhase::Began) CheckStartTouch(touch.position);
    if (!touchStarted) return;
    if (touch.phase == engine::TouchPhase::Moved) Drag(touch.position);
    if (touch.Over()) EndTouch(touch.position);
}

// Checked every frame, not just at the start of a touch, so a change in any of these flags also
// stops a drag under way.
bool CatSlotScript::TouchAllowed() const {
    using Handler = CustomizationHandler;
    using Menus = EscHandlerMainMenu;
    if (!harborItemInstalled || !ItemsDragNDropEnabled) return false;
    if ((Handler::inFuseProcess && Handler::willLvlUpOnFuse) || CustomizationScreen::inExitShipyardTutorial)
        return false;
    // Each fuse tutorial leaves one kind of slot responsive, and only in its own phase: hull slots
    // while a hull is picked, the other slots while a cat is picked.
    if (Menus::InHullFuseTutorial && !(hullSlot && Handler::FuseTutorInSelectHullPhase)) return false;
    if (Menus::InCatFuseTutorial && !(!hullSlot && Handler::FuseTutorInSelectCatPhase)) return false;
    // The install tutorial wants one item from the strip, and nothing off the ship.
    return !Menus::InSetupItemTutorial && !Menus::InItemSellTutorial && !Menus::InItemInfoTutorial &&
           !Menus::InContrTutorial && !Menus::InStartRegattaAfterContrTutor;
}

// Claims the touch for this slot if nothing else has it. The flag shared with InventoryUIItem lets
// one item at a time follow the finger, so whoever sets it must clear it again.
void CatSlotScript::CheckStartTouch(Vec2 pixel) {
    if (InventoryUIItem::otherItemTouchInProgress || CustomizationHandler::itemDragged) return;
    if (engine::UiObjectAt(pixel)) return;
    touchStartPos = InWorld(pixel);
    // The slot's own collider must be the one found at the point. Another collider in `touchMask`
    // that is found there instead keeps the touch from starting.
    touchStarted = engine::Physics::OverlapPoint(touchStartPos, touchMask) == mCollider;
    if (touchStarted) InventoryUIItem::otherItemTouchInProgress = true;
}

void CatSlotScript::Drag(Vec2 pixel) {
    // A hull leaves the ship only when another is dropped on it, which puts this one back in the strip. Lifted off,
    // the ship's hull could be sold or fused away in one careless gesture.
    if (hullSlot || CustomizationHandler::FuseTutorInSelectPhase()) return;
    const Vec2 touchPos = InWorld(pixel);
    // Below the threshold the touch can still end as a tap. Once the item is lifted it follows the
    // finger everywhere, even back to where it began.
    if (itemWorldObj)
        itemWorldObj->Owner().SetPosition(touchPos);
    else if ((touchPos - touchStartPos).SquaredLength() > kSquaredDragStart)
        SpawnItemWorld(touchPos);
}

// Swaps the installed object for one that follows the finger. If Lift gives nothing, the installed
// object stays, and the next move of the finger tries again.
void CatSlotScript::SpawnItemWorld(Vec2 position) {
    itemWorldObj = InventoryWorldItem::Lift(*Shipyard(), inventoryIdx, position);
    if (itemWorldObj && itemObj) PoolsManager::Despawn(ReleaseItem());
}

// With an item lifted, this is the end of a drag: an item that Drop did not place is reported with
// `kNoSlot`, so it counts as off the ship. With none lifted it was a tap, which selects the item.
void CatSlotScript::EndTouch(Vec2 pixel) {
    if (itemWorldObj) {
        if (!itemWorldObj->Drop()) Shipyard()->ItemInstalledOnShip(inventoryIdx, CustomizationHandler::kNoSlot);
        return EndDrag();
    }
    touchStarted = InventoryUIItem::otherItemTouchInProgress = false;
    if (engine::UiObjectAt(pixel)) return;
    Shipyard()->InventorySelectionChanged(inventoryIdx, false);
    Singletons::Get<SfxManager>()->PlayButtonClick();
}

// Gives up the touch, whether or not an item was lifted. The callers here hold the touch, so the
// shared flag it clears is their own.
void CatSlotScript::EndDrag() {
    touchStarted = InventoryUIItem::otherItemTouchInProgress = false;
    // Emptied before the rest runs, so the slot no longer refers to an object that is about to be
    // despawned.
    InventoryWorldItem* dragged = std::exchange(itemWorldObj, nullptr);
    if (!dragged) return;
    dragged->DespawnWithDelay();
    Shipyard()->ItemDragEnd();
}

/// A dragged hull is tagged "Player", and any other item not at all.
bool CatSlotScript::Accepts(const engine::Collider& dragged) const {
    // A negative index takes both kinds of item. Otherwise a hull slot turns away "Untagged" and
    // the other slots turn away "Player".
    return idxInShip < 0 || dragged.Tag() != (hullSlot ? "Untagged" : "Player");
}

void CatSlotScript::OnTriggerEnter(engine::Collider& other) {
    auto* dragged = other.Owner().Get<InventoryWorldItem>();
    if (!dragged || !Accepts(other)) return;
    dragged->CollideWithSlot(idxInShip);
    if (customizationHandler) customizationHandler->HoverOverFuzeZone();
}

// Applies the same tests as OnTriggerEnter, so an item that was turned away on entering is not
// reported as leaving either.
void CatSlotScript::OnTriggerExit(engine::Collider& other) {
    auto* dragged = other.Owner().Get<InventoryWorldItem>();
    if (!dragged || !Accepts(other)) return;
    dragged->LeftSlot(idxInShip);
    if (customizationHandler) customizationHandler->DruggedItemLeftFuzeZone();
}

}  // namespace game
