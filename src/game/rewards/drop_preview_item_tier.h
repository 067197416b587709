#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {

/// A row of tier stars.
class DropPreviewItemTier : public engine::Component {
public:
    static void Describe(engine::Type<DropPreviewItemTier>& type);

    /// Colours the stars by quality, and marks the last `lvlUps` of them.
    void ResetTiers(int starColorIdx, int lvlUps);

private:
    std::vector<engine::Ref<engine::Object>> lvlUpBgTier;
    std::vector<engine::Ref<engine::Image>> tierStarImage;
    engine::Picture yellowStar, blueStar, greenStar;
};

}  // namespace game
