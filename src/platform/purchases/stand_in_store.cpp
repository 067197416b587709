/*
 * Queues the store's events as closures in `due`, which Poll runs, so that none is raised from
 * inside a request. At most one purchase is at checkout, from InitiatePurchase until EndCheckout.
 */
#include "platform/purchases/stand_in_store.h"

#include <algorithm>
#include <utility>

#include "platform/crypto/crypto.h"

namespace platform {

void StandInStore::Initialize(std::vector<Product> catalogue) {
    products = std::move(catalogue);
    due.emplace_back([this] { initialized.Raise(); });
}

std::optional<Listing> StandInStore::Find(std::string_view productId) const {
    const auto product = std::ranges::find(products, productId, &Product::id);
    if (product == products.end()) return std::nullopt;
    return Listing{product->AndroidSKU, product->listPrice, "USD", true};
}

void StandInStore::InitiatePurchase(std::string_view productId) {
    constexpr size_t kIdBytes = 12;
    const std::optional<Listing> listing = Find(productId);
    if (!listing || checkout) return due.push_back([this] { purchaseFailed.Raise(); });
    checkout = Purchase{std::string(productId), ToHex(SecureRandomBytes(kIdBytes)), *listing};
    due.emplace_back([this, purchase = *checkout] { checkoutBegan.Raise(purchase); });
}

void StandInStore::EndCheckout(bool confirmed) {
    if (!checkout) return;
    // Emptying `checkout` right away makes a second answer do nothing and lets a new purchase
    // begin before the next Poll.
    due.emplace_back([=, this, purchase = *std::exchange(checkout, std::nullopt)] {
        confirmed ? purchased.Raise(purchase) : purchaseFailed.Raise();
    });
}

void StandInStore::Poll() {
    // Steps that a handler queues land in the emptied list and wait for the next Poll.
    for (const auto& step : std::exchange(due, {})) step();
}

}  // namespace platform
