#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {

class ItemView;
struct InventoryItem;

/// Describes the shipyard's selected item, and what a fuse does to it.
class ItemInfoPanel : public engine::Component {
public:
    static void Describe(engine::Type<ItemInfoPanel>& type);

    void Show(const InventoryItem& item);
    /// Leaves the picture alone, and ends a preview.
    void ShowNumbers(const InventoryItem& item);
    void PreviewFuse(const InventoryItem& item, int points);
    /// A moment of a fuse: the item as far as it has come, and the points that are still to be counted.
    void ShowProgress(const InventoryItem& item, int pointsToAdd);
    /// The moment at which the bar is full.
    void ShowLevelReached(int lvl);

    /// Where fuse material is to be dropped, and where its sparks fly.
    const engine::Object& ItemImage() const;

    engine::Ref<engine::Object> itemInfoBtnRect;

private:
    engine::Ref<ItemView> view;
    /// The item's own progress, and behind it what a fuse adds.
    engine::Ref<engine::Image> currentFuzeProgress, addFuzeProgress;
};

}  // namespace game
