#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace game {

class CustomizationHandler;
class InventoryUIItem;

/// The shipyard's scrolling row of cells, one for each item in the order of their strip indexes.
class InventoryStrip : public engine::Component {
public:
    static constexpr int kNoCell = -1;

    static void Describe(engine::Type<InventoryStrip>& type);

    void RebuildInventory();
    void DespawnInventoryItems();
    void ImplodeSpaceForWastedItem(int itemIdx);
    /// Closes the cells of the items that are on the ship, and opens the others.
    void UpdateItemsSelection();
    void Select(int idx);
    void CancelTouches();

    /// Keeps the strip still while an item is lifted out of it.
    void SetHeld(bool value);
    /// Keeps the strip still, and lets no other cell be touched. The tween brings this one to the middle.
    engine::Tween DisableInventoryForTutor(int activeItemIdx);
    /// Lets the strip scroll again, but no cell be touched.
    void DisableCells();
    void Unlock();
    bool Locked() const { return scrollDisabledForTutor; }

    const engine::Object& Cell(int idx) const;
    engine::RectTransform& Content() const;

    engine::Ref<CustomizationHandler> harbor;

private:
    void OnLateUpdate() override;
    void RefreshScrolling();
    /// The content's anchored x at which the cell is as near to the middle as the ends allow.
    float OffsetToCentre(int idx) const;

    engine::Ref<engine::ScrollView> inventoryScroll;
    std::vector<engine::Ref<InventoryUIItem>> currentInventoryItems;
    engine::Tween tutorScroll;
    bool held = false, scrollDisabledForTutor = false;
};

}  // namespace game
