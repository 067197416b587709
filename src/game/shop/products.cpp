#include "game/shop/products.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace game {

const ProductInfo* Products::Find(std::string_view id) {
    const auto product = std::ranges::find(kAll, id, &ProductInfo::id);
    return product == kAll.end() ? nullptr : &*product;
}

std::string PriceText(double amount, std::string_view currency) {
    return fmt::format("{:.{}f} {}", amount, amount == std::floor(amount) ? 0 : 2, currency);
}

}  // namespace game
