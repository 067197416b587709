#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace game {

struct InventoryItem;

/// An item's numbers: its HP, and a hull's slots, a cat's damage and critical chance, or a bandolier's duration.
class ItemStatBlock : public engine::Component {
public:
    static void Describe(engine::Type<ItemStatBlock>& type);

    void Show(const InventoryItem& item);
    /// Adds to each number what it gains or loses when the item becomes `after`.
    void ShowGain(const InventoryItem& item, const InventoryItem& after);

    /// Rich-text openings for a gain and a loss.
    std::string textColorGreenHex = "<#7be04f>", textColorRedHex = "<#ff6a55>";
    int critDecimals = 2;

private:
    std::string GainText(float gain, int decimals, std::string_view unit = "") const;

    engine::Ref<engine::Label> hpIcon, hpTxt, hullSlotsCountTxt, catDmgIcon, catDmgTxt, catCritChanceTxt,
        gadgetDurationText;
};

}  // namespace game
