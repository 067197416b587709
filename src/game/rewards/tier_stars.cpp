/*
 * Shows a tier by activating one entry of the icon list and hiding the others.
 */
#include "game/rewards/tier_stars.h"

#include "game/rewards/drop_preview_item_tier.h"
#include "game/state/inventory_script.h"

namespace game {

ENGINE_COMPONENT(TierStars);

void TierStars::Describe(engine::Type<TierStars>& type) { type.Field("tierIcons", &TierStars::tierIcons); }

void TierStars::Show(int tier, int lvlUps) {
    for (int row = 0; row < std::ssize(tierIcons); ++row) {
        // A tier of -1 leaves a remainder of -1, which matches no row.
        const bool shown = row == tier % kTiersPerQuality;
        tierIcons[row]->Owner().SetActive(shown);
        if (shown) tierIcons[row]->ResetTiers(InventoryScript::GetItemQuality(tier), lvlUps);
    }
}

}  // namespace game
