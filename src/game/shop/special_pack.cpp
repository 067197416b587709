/*
 * Works out a special pack's price terms, the time its offer has left and its contents, all by the
 * pack's index.
 */
#include "game/shop/special_pack.h"

#include "game/rewards/fixed_drop.h"
#include "game/state/local_data.h"
#include "game/state/text_lists.h"

namespace game {

PackTerms TermsOfPack(int pack) {
    constexpr double kWorth = 2, kWorthAtDiscount = 2.5;
    if (pack == kStarterPack) return {Products::kStarter, kWorth};
    // Pack 5 looks at the purchase of pack 3. Pack 1 has none two back and gets the discount.
    if (pack >= 2 && LocalData::GetIsStarterPurchased(pack - 2)) return {Products::kSpecial, kWorth};
    return {Products::kSpecialDiscount, kWorthAtDiscount};
}

int OfferSecondsLeft(DateTime serverTime) {
    const int pack = LocalData::CurrentVisibleSpecPack;
    if (pack < 0 || pack >= kSpecialPackCount) return 0;
    // A 24-hour offer begun an hour ago has 86400 - 3600 = 82800 seconds left.
    return TimeSpan::Hours(Constants::SpecialPacksAvailibleHours[pack]).WholeSeconds() -
           (serverTime - LocalData::StarterPackStartTime.Get()).WholeSeconds();
}

Lootbox RollSpecialPack(int pack) {
    Lootbox box{.piastres = Constants::SpecialPacksCoins.at(pack), .ruby = Constants::SpecialPacksRubies.at(pack)};
    for (const std::string& entry : SplitList(Constants::SpecialPacksItems.at(pack)))
        if (const auto item = RollFixedDrop(entry)) box.items.push_back(*item);
    return box;
}

}  // namespace game
