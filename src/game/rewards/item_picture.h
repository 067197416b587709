#pragma once

#include "engine/scene/component.h"

namespace game {

struct InventoryItem;

/// Holds an item's pooled icon, with that copy's slots, shield and rare details, scaled to fit its own rectangle.
class ItemPicture : public engine::Component {
public:
    /// Replaces the icon it holds. False, and logged, when the pool has none.
    bool Show(const InventoryItem& item);
    /// Gives the icon back to its pool.
    void Clear();

private:
    engine::Ref<engine::Object> itemIcon;
};

}  // namespace game
