#pragma once

#include <string>

namespace game {

/// A completed purchase, as the store reported it.
struct PurchaseRecord {
    std::string productId;  // in our catalogue
    std::string storeId;    // in the store's
    std::string transactionId;
    double price = 0;
    std::string currency;  // ISO 4217
};

}  // namespace game
