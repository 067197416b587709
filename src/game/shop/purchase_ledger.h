#pragma once

#include <optional>
#include <string>

// The saved side of buying for real money, which sees to it that whatever was paid for is granted, and only once.

namespace game {

struct ProductInfo;

/// The store knows a special pack's price alone, and by the time it answers the offer may be over.
void RememberPackBeingBought(const ProductInfo& product, int pack);

/// Credits a ruby pack, or notes a special pack as bought and owed. False, and nothing changes, for a transaction that
/// is booked already.
bool BookPurchase(const ProductInfo& product, const std::string& transactionId);

/// Strikes one owed pack off. The caller grants it within the frame.
std::optional<int> TakeOwedPack();

}  // namespace game
