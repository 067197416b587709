#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class ItemPicture;
class ItemStatBlock;
class RareItemBadge;
class TierStars;
struct InventoryItem;

/// Describes an item with whichever of these pieces a screen gives it.
class ItemView : public engine::Component {
public:
    static void Describe(engine::Type<ItemView>& type);

    /// `lvlUps` is the number of stars to mark.
    void Show(const InventoryItem& item, int lvlUps = 0);

    engine::Ref<engine::Label> itemName, itemLvl;
    engine::Ref<ItemPicture> picture;
    engine::Ref<ItemStatBlock> stats;
    engine::Ref<TierStars> stars;
    engine::Ref<RareItemBadge> rareItemIndicator;
    engine::Ref<engine::Image> titleBgPanel;

private:
    engine::Color normalColor{0.16f, 0.45f, 0.77f}, rareColor{0.55f, 0.3f, 0.85f};
};

}  // namespace game
