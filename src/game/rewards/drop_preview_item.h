#pragma once

#include "engine/scene/component.h"

namespace game {

struct InventoryItem;

/// Incomplete.
class DropPreviewItem : public engine::Component {
public:
    void UpdateView(const InventoryItem& /*item*/, bool /*lvlUpBox*/) {}
};

}  // namespace game
