#pragma once

#include "game/shop/products.h"
#include "game/state/date_time.h"
#include "game/state/lootbox.h"

namespace game {

/// The first league's pack. The others are simply special.
constexpr int kStarterPack = 0;

struct PackTerms {
    const ProductInfo& product;
    /// How many times its price the struck-through price is.
    double worth;
};

/// The full price is asked only of those who bought the pack two leagues back.
PackTerms TermsOfPack(int pack);

/// 0 or less once the saved offer has run out, or if there is none.
int OfferSecondsLeft(DateTime serverTime);

/// What a pack holds. Adds nothing to the inventory.
Lootbox RollSpecialPack(int pack);

}  // namespace game
