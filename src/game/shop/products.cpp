/*
 * Looks products up by the game's own id and formats prices for display.
 */
#include "game/shop/products.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/text/localization.h"
#include "engine/text/number_format.h"

namespace game {

// The pointer leads into a constant array, so it stays valid and nobody has to free it.
const ProductInfo* Products::Find(std::string_view id) {
    const auto product = std::ranges::find(kAll, id, &ProductInfo::id);
    return product == kAll.end() ? nullptr : &*product;
}

std::string PriceText(double amount, std::string_view currency) {
    // 12.0 gets no decimals, 12.5 becomes 12.50.
    const int decimals = amount == std::floor(amount) ? 0 : 2;
    return fmt::format("{} {}", engine::DecimalText(amount, decimals, engine::Localization::Language()), currency);
}

}  // namespace game
