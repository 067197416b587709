/*
 * Paints a row of tier stars in one colour chosen by quality, and marks those at its end that come
 * from level-ups.
 */
#include "game/rewards/drop_preview_item_tier.h"

#include "engine/ui/image.h"
#include "game/state/ids.h"

namespace game {

ENGINE_COMPONENT(DropPreviewItemTier);

void DropPreviewItemTier::Describe(engine::Type<DropPreviewItemTier>& type) {
    type.Field("lvlUpBgTier", &DropPreviewItemTier::lvlUpBgTier);
    type.Field("tierStarImage", &DropPreviewItemTier::tierStarImage);
    type.Field("yellowStar", &DropPreviewItemTier::yellowStar);
    type.Field("blueStar", &DropPreviewItemTier::blueStar);
    type.Field("greenStar", &DropPreviewItemTier::greenStar);
}

void DropPreviewItemTier::ResetTiers(int starColorIdx, int lvlUps) {
    // Any quality other than wood and iron gets the green star.
    const engine::Picture& picture = starColorIdx == Quality::kWood   ? yellowStar
                                     : starColorIdx == Quality::kIron ? blueStar
                                                                      : greenStar;
    for (engine::Image* star : tierStarImage) star->picture = picture;
    // With five backgrounds and `lvlUps` 2, those at index 3 and 4 are turned on; with 0 none is.
    for (int i = 0; i < std::ssize(lvlUpBgTier); ++i) lvlUpBgTier[i]->SetActive(i >= std::ssize(lvlUpBgTier) - lvlUps);
}

}  // namespace game
