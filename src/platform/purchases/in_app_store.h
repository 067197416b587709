#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace platform {

/// A consumable, as the game registers it.
struct Product {
    std::string id;
    /// What the store of each system calls it.
    std::string iOsSKU, AndroidSKU;
    double listPrice = 0;  // US dollars; a store may ask another
};

/// What the store asks of this player for a product.
struct Listing {
    std::string storeId;
    double price = 0;
    std::string currency;  // ISO 4217
    bool availableToPurchase = false;
};

struct Purchase {
    std::string productId;
    std::string transactionId;
    Listing listing;
};

/// Sells consumables for real money. Its events are raised by `Poll` alone, never from within a request.
class InAppStore : public engine::Service<InAppStore> {
public:
    virtual ~InAppStore() = default;

    virtual void Initialize(std::vector<Product> catalogue) = 0;
    /// Nothing for a product that the store does not know.
    virtual std::optional<Listing> Find(std::string_view productId) const = 0;
    virtual void InitiatePurchase(std::string_view productId) = 0;
    /// Consumes a purchase. Until then the store may report it again, also in a later run.
    virtual void Complete(const std::string& transactionId) = 0;
    /// Called once a frame.
    virtual void Poll() = 0;

    engine::Event<> initialized, initializeFailed;
    engine::Event<const Purchase&> purchased;
    /// Also when the player cancels.
    engine::Event<> purchaseFailed;
};

}  // namespace platform
