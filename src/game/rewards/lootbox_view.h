#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class LootboxIcon;
struct Lootbox;

/// Shows any box at any level, wherever one is drawn.
class LootboxView : public engine::Component {
public:
    static void Describe(engine::Type<LootboxView>& type);

    void Show(const Lootbox& box);
    /// An image index without a picture, such as -1, shows nothing.
    void Show(int imgIdx, int lvl);
    /// Throws the lid open, or shuts it. Deactivation shuts it too.
    void SetOpen(bool open);

private:
    std::vector<engine::Ref<LootboxIcon>> lootboxIcons;  // by image index
};

}  // namespace game
