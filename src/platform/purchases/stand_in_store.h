#pragma once

#include <functional>

#include "platform/purchases/in_app_store.h"

namespace platform {

/// Charges nothing and needs no network: it has the game put up a sheet of its own, and reports as a real store does.
class StandInStore : public InAppStore {
public:
    void Initialize(std::vector<Product> catalogue) override;
    std::optional<Listing> Find(std::string_view productId) const override;
    void InitiatePurchase(std::string_view productId) override;
    void Complete(const std::string&) override {}
    void Poll() override;

    /// The player has answered the sheet.
    void EndCheckout(bool confirmed);

    /// Asks for the sheet.
    engine::Event<const Purchase&> checkoutBegan;

private:
    std::vector<Product> products;
    std::optional<Purchase> checkout;
    std::vector<std::function<void()>> due;
};

}  // namespace platform
