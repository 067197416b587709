#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class RareItemDetailScript;

/// The parts of a hull's icon that differ from copy to copy.
class InventoryHullIcon : public engine::Component {
public:
    static void Describe(engine::Type<InventoryHullIcon>& type);

    /// One for each weapon slot.
    std::vector<engine::Ref<engine::Object>> CatSlots;
    std::vector<engine::Ref<RareItemDetailScript>> rareDetails;
    engine::Ref<engine::Object> ShieldStuff;
};

}  // namespace game
