#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class DropPreviewItemTier;

/// A tier, as one to five stars in the colour of its quality.
class TierStars : public engine::Component {
public:
    static void Describe(engine::Type<TierStars>& type);

    /// A negative tier shows no stars.
    void Show(int tier, int lvlUps = 0);

private:
    std::vector<engine::Ref<DropPreviewItemTier>> tierIcons;  // by the number of stars
};

}  // namespace game
