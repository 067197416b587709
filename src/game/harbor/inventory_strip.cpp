/*
 * Keeps the shipyard's row of cells in step with the item list: a cell's place in
 * `currentInventoryItems` is also its item's strip index. Cells come from a pool in
 * `RebuildInventory` and go back in `DespawnInventoryItems`. Scrolling can be stopped by a lifted
 * item or by a tutorial, and `RefreshScrolling` combines the two, so ending one does not undo the
 * other. In each frame `OnLateUpdate` tells the cells whether they are near enough to the view to
 * need a face.
 */
#include "game/harbor/inventory_strip.h"

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/harbor/customization_handler.h"
#include "game/harbor/inventory_ui_item.h"
#include "game/harbor/strip_items.h"
#include "game/shell/pools_manager.h"

namespace game {

ENGINE_COMPONENT(InventoryStrip);

void InventoryStrip::Describe(engine::Type<InventoryStrip>& type) {
    type.Field("harbor", &InventoryStrip::harbor);
    type.Field("inventoryScroll", &InventoryStrip::inventoryScroll);
}

void InventoryStrip::RebuildInventory() {
    DespawnInventoryItems();
    for (int idx = 0; idx < StripItemCount(); ++idx)
        currentInventoryItems.emplace_back(PoolsManager::Spawn<InventoryUIItem>("InventoryItem"))->Setup(*this, idx);
    Content().Owner().Get<engine::Row>()->Arrange();
    Unlock();
}

void InventoryStrip::DespawnInventoryItems() {
    // Touches and the tween end while the cells still exist: the tween looks its cell up by index
    // in each frame, and `at` would throw on the emptied list.
    CancelTouches();
    tutorScroll.Kill();
    for (InventoryUIItem* cell : currentInventoryItems) cell->Despawn();
    currentInventoryItems.clear();
}

void InventoryStrip::ImplodeSpaceForWastedItem(int itemIdx) {
    currentInventoryItems.at(itemIdx)->Despawn();
    // The cells after the gap move down by one to match the item list. With five cells and number
    // 2 wasted, the old 3 and 4 become 2 and 3.
    auto later = currentInventoryItems.erase(currentInventoryItems.begin() + itemIdx);
    for (; later != currentInventoryItems.end(); ++later) (*later)->DecrementIdxInInventory();
}

void InventoryStrip::UpdateItemsSelection() {
    for (int idx = 0; InventoryUIItem * cell : currentInventoryItems) cell->SetIsInstalled(IsOnShip(idx++));
}

void InventoryStrip::Select(int idx) {
    // `kNoCell` matches no index, so passing it clears the selection.
    for (int i = 0; InventoryUIItem * cell : currentInventoryItems) cell->SetSelected(i++ == idx);
}

void InventoryStrip::CancelTouches() {
    for (InventoryUIItem* cell : currentInventoryItems) cell->CancelTouch();
}

void InventoryStrip::SetHeld(bool value) {
    held = value;
    RefreshScrolling();
}

engine::Tween InventoryStrip::DisableInventoryForTutor(int activeItemIdx) {
    constexpr float kScrollTime = 0.5f;
    scrollDisabledForTutor = true;
    RefreshScrolling();
    // With `kNoCell` this bars all the cells, and the tween below runs its half second without
    // moving anything.
    for (int idx = 0; InventoryUIItem * cell : currentInventoryItems) cell->interactable = idx++ == activeItemIdx;

    // The goal is found anew in every frame, since the cells before it may still be opening or closing.
    const auto scroll = [this, activeItemIdx, from = Content().AnchoredPosition()](float t) {
        if (activeItemIdx == kNoCell) return;
        Content().SetAnchoredPosition({engine::Lerp(from.x, OffsetToCentre(activeItemIdx), t), from.y});
    };
    tutorScroll.Kill();
    return tutorScroll = engine::TweenProgress(*this, kScrollTime, scroll).With(engine::Ease::InOutQuad).RealTime();
}

void InventoryStrip::DisableCells() {
    // This must come first, as it makes the cells touchable again.
    Unlock();
    for (InventoryUIItem* cell : currentInventoryItems) cell->interactable = false;
}

void InventoryStrip::Unlock() {
    tutorScroll.Kill();
    scrollDisabledForTutor = false;
    RefreshScrolling();
    for (InventoryUIItem* cell : currentInventoryItems) cell->interactable = true;
}

void InventoryStrip::RefreshScrolling() { inventoryScroll->SetEnabled(!held && !scrollDisabledForTutor); }

float InventoryStrip::OffsetToCentre(int idx) const {
    const float view = Owner().Frame()->Size().x, hidden = std::max(0.f, Content().Size().x - view);
    // With a view of 1000 and content of 3000, the offset stays between -2000 and 0. A cell at
    // 1500 gets -1000 and lands in the middle; one at 150 would get 350 and is held at 0. Content
    // narrower than the view stays at 0.
    return std::clamp(view / 2 - Cell(idx).LocalPosition().x, -hidden, 0.f);
}

const engine::Object& InventoryStrip::Cell(int idx) const { return currentInventoryItems.at(idx)->Owner(); }

engine::RectTransform& InventoryStrip::Content() const { return *inventoryScroll->content; }

void InventoryStrip::OnLateUpdate() {
    constexpr float kMargin = 400;  // canvas units: over half of the widest cell
    const engine::Rect& view = Owner().Frame()->Area();
    const float offset = Content().Owner().LocalPosition().x;
    for (InventoryUIItem* cell : currentInventoryItems) {
        const engine::Object& object = cell->Owner();
        const float x = offset + object.LocalPosition().x;
        // A closed cell has a scale of 0 and needs no face wherever it stands. The margin lets a
        // face appear before its cell slides into sight.
        cell->SetInView(object.LocalScale().x > 0 && x > view.min.x - kMargin && x < view.max.x + kMargin);
    }
}

}  // namespace game
