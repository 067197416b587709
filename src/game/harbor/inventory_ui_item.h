#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace game {

class InventoryStrip;
class InventoryWorldItem;
class ItemView;

/// An item's cell in the shipyard's strip. A tap selects the item, and a swipe downward lifts it out.
class InventoryUIItem : public engine::Component, public engine::PointerHandler {
public:
    /// Puts the cell at the end of the strip.
    void Setup(InventoryStrip& container, int idx);
    void Despawn();
    void DecrementIdxInInventory() { --inventoryIdx; }

    void SetSelected(bool selected);
    /// The cell of an item that is on the ship closes up.
    void SetIsInstalled(bool installed);
    /// Only a cell in view holds pictures, so that a long strip costs no more than a short one.
    void SetInView(bool inView);
    /// Lets go of the finger, and of the item under it, without a drop.
    void CancelTouch();

    /// Cancels a drag.
    inline static bool backButtonClicked = false;
    /// A cell or a ship slot is following a finger.
    inline static bool otherItemTouchInProgress = false;

    bool interactable = true;

private:
    void OnUpdate() override;
    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;

    engine::Vec2 WantedSize() const;
    float WantedScale() const;
    void TakeFace();
    void RefreshFace();

    bool TouchAllowed() const;
    void Lift();
    void EndTouch();

    engine::Ref<InventoryStrip> strip;
    engine::Ref<ItemView> face;
    int inventoryIdx = -1;
    float Width = 0;  // canvas units, while it is open
    bool isInstalled = false, isSelected = false;

    bool touchStarted = false;
    engine::Vec2 touchStartPos, touchPos;  // in the world
    engine::Ref<InventoryWorldItem> itemWorldObj;
};

}  // namespace game
