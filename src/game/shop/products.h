#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/state/constants.h"

namespace game {

/// Something that the game sells for real money.
struct ProductInfo {
    std::string_view id;
    /// Each follows the prefix of its system's store.
    std::string_view iOsSuffix, androidSuffix;
    double listPrice = 0;  // US dollars
    /// 0 for a special pack, whose contents depend on the offer.
    int rubies = 0;
};

namespace Products {

inline constexpr std::array<ProductInfo, 6> kRubyPacks{{
    {"pack1", ".pack1", ".pack1", 0.99, Constants::IapRubyPack1Amount},
    {"pack2", ".pack2", ".pack2", 4.99, Constants::IapRubyPack2Amount},
    {"pack3", ".pack3", ".pack3", 9.99, Constants::IapRubyPack3Amount},
    {"pack4", ".pack4", ".pack4", 19.99, Constants::IapRubyPack4Amount},
    {"pack5", ".pack5", ".pack5", 49.99, Constants::IapRubyPack5Amount},
    {"pack6", ".pack6", ".pack6", 99.99, Constants::IapRubyPack6Amount},
}};
inline constexpr ProductInfo kStarter{"starter", ".starterpack", ".starterpack", 5.99};
inline constexpr ProductInfo kSpecial{"specPacId", ".specpack", ".specpac", 7.99};
inline constexpr ProductInfo kSpecialDiscount{"specPackDiscountId", ".specpackdiscount", ".specpacdiscount", 5.99};

inline constexpr std::array kAll{kRubyPacks[0], kRubyPacks[1], kRubyPacks[2], kRubyPacks[3],   kRubyPacks[4],
                                 kRubyPacks[5], kStarter,      kSpecial,      kSpecialDiscount};

/// Null for an id that is none of ours.
const ProductInfo* Find(std::string_view id);

}  // namespace Products

/// "5.99 USD", or "12 USD" for a whole amount, with the decimal mark of the player's language.
std::string PriceText(double amount, std::string_view currency);

}  // namespace game
