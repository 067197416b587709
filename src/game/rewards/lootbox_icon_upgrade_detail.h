#pragma once

#include "engine/scene/component.h"

namespace game {

/// A piece of a box's picture that only some box levels have.
class LootboxIconUpgradeDetail : public engine::Component {
public:
    static void Describe(engine::Type<LootboxIconUpgradeDetail>& type);

    void ShowForLevel(int lvl) { Owner().SetActive(enabledFromLvl <= lvl && lvl <= enabledTillLvl); }

private:
    int enabledFromLvl = 0, enabledTillLvl = 0;
};

}  // namespace game
