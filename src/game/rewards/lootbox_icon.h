#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class LootboxIconUpgradeDetail;

/// The picture of one kind of box.
class LootboxIcon : public engine::Component {
public:
    static void Describe(engine::Type<LootboxIcon>& type);

    void ShowLevel(int lvl);
    void SetOpen(bool open);

private:
    std::vector<engine::Ref<LootboxIconUpgradeDetail>> UpgradeDetails;
};

}  // namespace game
