/*
 * Implements one cell of the strip and tells a tap, a scroll and a lift apart. A touch begins in
 * `OnPointerDown`; `OnPointerUp` chooses between lift and scroll while the finger is still down,
 * and `OnUpdate` follows the finger until it leaves. `EndTouch` drops the item or selects the
 * cell, then `CancelTouch` clears up, which it also does for a touch that is broken off. The cell
 * itself is just a sized place in the row: its picture is a pooled face, held while the cell is in
 * view.
 */
#include "game/harbor/inventory_ui_item.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/scene/rect_transform.h"
#include "game/harbor/customization_handler.h"
#include "game/harbor/customization_screen.h"
#include "game/harbor/inventory_strip.h"
#include "game/harbor/inventory_world_item.h"
#include "game/harbor/strip_items.h"
#include "game/rewards/item_picture.h"
#include "game/rewards/item_view.h"
#include "game/shell/pools_manager.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"

namespace game {
namespace {

using engine::Ease;
using engine::Vec2;

constexpr float kHullWidth = 550, kCatWidth = 320;
constexpr float kSelectedScale = 1.2f;
constexpr float kSelectTime = 0.1f, kCloseTime = 0.2f;
constexpr float kTapReach = 0.04f;  // world units

Vec2 InWorld(Vec2 pixel) { return engine::Camera::Main()->ScreenToWorld(pixel); }

bool FingerIsDown() { return !engine::Input::Touches().empty() && !engine::Input::Touches().front().Over(); }

}  // namespace

ENGINE_COMPONENT(InventoryUIItem);

void InventoryUIItem::Setup(InventoryStrip& container, int idx) {
    strip = &container;
    inventoryIdx = idx;
    Width = StripItem(idx).IsHull() ? kHullWidth : kCatWidth;
    // Set directly and not through `SetIsInstalled`, so a cell fresh from the pool takes its size
    // at once instead of animating from its last use.
    isInstalled = IsOnShip(idx);
    isSelected = false;
    interactable = true;
    Owner().SetParent(&container.Content().Owner(), engine::Keep::LocalPose);
    Owner().Frame()->SetSize(WantedSize());
    Owner().SetLocalScale(WantedScale());
}

void InventoryUIItem::Despawn() {
    // The face goes back to its own pool first, and the tweens are killed so that they can't go on
    // resizing the cell after it is handed out again.
    SetInView(false);
    KillTweens(Owner());
    PoolsManager::Despawn(Owner());
}

// The cell of an installed item shrinks to no width but stays in the row, so the indexes of the
// others don't shift.
Vec2 InventoryUIItem::WantedSize() const { return {isInstalled ? 0 : Width, Owner().Frame()->Size().y}; }

float InventoryUIItem::WantedScale() const {
    if (isInstalled) return 0;
    return isSelected ? kSelectedScale : 1;
}

void InventoryUIItem::SetSelected(bool selected) {
    if (std::exchange(isSelected, selected) == selected) return;
    // An installed cell stays at scale 0. Its selection is still remembered, and `WantedScale`
    // applies it when the cell opens.
    if (!isInstalled) TweenScale(Owner(), WantedScale(), kSelectTime).With(Ease::InOutQuad).RealTime();
    RefreshFace();
}

void InventoryUIItem::SetIsInstalled(bool installed) {
    if (std::exchange(isInstalled, installed) == installed) return;
    TweenSizeDelta(*Owner().Frame(), WantedSize(), kCloseTime).With(Ease::InOutQuad).RealTime();
    TweenScale(Owner(), WantedScale(), kCloseTime).With(Ease::InOutQuad).RealTime();
}

void InventoryUIItem::SetInView(bool inView) {
    if (inView && !face) TakeFace();
    if (inView || !face) return;
    face->picture->Clear();
    PoolsManager::Despawn(std::exchange(face, nullptr)->Owner());
}

void InventoryUIItem::TakeFace() {
    const InventoryItem& item = StripItem(inventoryIdx);
    face = PoolsManager::Spawn<ItemView>(item.IsHull() ? "InventoryHullFace" : "InventoryCatFace");
    // If the pool gives no face, the cell goes without, and the strip's next frame asks again.
    if (!face) return;
    face->Owner().SetParent(&Owner(), engine::Keep::LocalPose);
    face->Owner().Frame()->SetAnchoredPosition({});
    face->Owner().SetLocalScale(1);
    face->Show(item);
    face->Owner().Get<engine::Animator>()->SetBool("new", item.isNew);
    RefreshFace();
}

void InventoryUIItem::RefreshFace() {
    if (!face) return;
    engine::Animator& animator = *face->Owner().Get<engine::Animator>();
    animator.SetBool("Highlighted", isSelected);
    // True while this cell's item is being dragged, so `RefreshFace` has to be called after
    // `itemWorldObj` changes, not before.
    animator.SetBool("lifted", itemWorldObj);
}

bool InventoryUIItem::TouchAllowed() const {
    return interactable && !CustomizationHandler::itemDragged && !CustomizationScreen::inExitShipyardTutorial;
}

void InventoryUIItem::OnPointerDown(const engine::Pointer& pointer) {
    if (!TouchAllowed() || isInstalled || otherItemTouchInProgress) return;
    touchStartPos = touchPos = InWorld(pointer.position);
    touchStarted = otherItemTouchInProgress = true;
    backButtonClicked = false;
}

/// With the finger still down, this is the strip taking the gesture over: the moment to choose between lift and scroll.
void InventoryUIItem::OnPointerUp(const engine::Pointer& pointer) {
    using Handler = CustomizationHandler;
    // If the finger has really left, nothing is decided here; `OnUpdate` notices it and ends the
    // touch.
    if (!touchStarted || !TouchAllowed() || !FingerIsDown()) return;
    if (Handler::inFuseProcess && Handler::willLvlUpOnFuse) return;

    touchPos = InWorld(pointer.position);
    const Vec2 swipe = touchPos - touchStartPos;
    const float sideways = strip->Locked() ? 0 : std::abs(swipe.x);  // a locked strip has no scrolling to tell apart
    // A lift needs a pull that is more downward than sideways. A swipe of (0.1, -0.3) lifts, since
    // 0.1 is less than 0.3; (0.3, -0.1) is left to the scrolling, and so is any upward swipe. On a
    // locked strip, any downward movement lifts.
    if (sideways >= -swipe.y)
        EndTouch();
    else if (!Handler::FuseTutorInSelectPhase())
        Lift();
}

void InventoryUIItem::OnUpdate() {
    if (!touchStarted) return;
    // The back button breaks the touch off, so the item is not dropped and the cell is not
    // selected.
    if (std::exchange(backButtonClicked, false)) return CancelTouch();
    if (!FingerIsDown()) return EndTouch();
    touchPos = InWorld(engine::Input::Touches().front().position);
    if (itemWorldObj) itemWorldObj->Owner().SetPosition(touchPos);
}

void InventoryUIItem::Lift() {
    itemWorldObj = InventoryWorldItem::Lift(*strip->harbor, inventoryIdx, touchPos);
    // If no item came out of the lift, the strip is not held and can go on scrolling.
    strip->SetHeld(itemWorldObj);
    RefreshFace();
}

void InventoryUIItem::EndTouch() {
    if (itemWorldObj) {
        itemWorldObj->Drop();  // which may despawn this cell
    } else if ((touchPos - touchStartPos).Length() < kTapReach) {
        strip->harbor->InventorySelectionChanged(inventoryIdx, false);
        Singletons::Get<SfxManager>()->PlayButtonClick();
    }
    CancelTouch();
}

void InventoryUIItem::CancelTouch() {
    // `CancelTouches` calls this on each cell in the strip, so a cell without a touch of its own
    // must not release the shared mark.
    if (std::exchange(touchStarted, false)) otherItemTouchInProgress = false;
    // The pointer is cleared before anything else is called: `RefreshFace` then shows the cell as
    // no longer lifted, and a nested call finds nothing left to end.
    InventoryWorldItem* dragged = std::exchange(itemWorldObj, nullptr);
    if (!dragged) return;
    dragged->DespawnWithDelay();
    RefreshFace();
    strip->SetHeld(false);
    strip->harbor->ItemDragEnd();
}

}  // namespace game
