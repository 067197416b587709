#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class RareItemDetailScript;

/// The parts of a cat's or gadget's icon that differ from copy to copy.
class InventoryCatIcon : public engine::Component {
public:
    static void Describe(engine::Type<InventoryCatIcon>& type);

    std::vector<engine::Ref<RareItemDetailScript>> rareDetails;
};

}  // namespace game
