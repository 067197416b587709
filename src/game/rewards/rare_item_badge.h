#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace game {

struct InventoryItem;

/// The mark of a rare item: the kind of item that it strengthens, and by how much.
class RareItemBadge : public engine::Component {
public:
    static void Describe(engine::Type<RareItemBadge>& type);

    /// Switches its object off for an item that is not rare.
    void Show(const InventoryItem& item);
    void Show(int rarityType, float rarityBonus);

private:
    /// The three hull types, the four cat types, then the three gadget types.
    std::vector<engine::Ref<engine::Object>> rareItemTypeIcons;
    engine::Ref<engine::Label> rareItemDesc;
};

}  // namespace game
