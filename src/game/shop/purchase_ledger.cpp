/*
 * Records in the key-value store which transactions are booked, which pack was last begun under
 * each product, and how many of each pack are owed. BookPurchase adds to these records and
 * TakeOwedPack strikes packs off again. The mark per transaction is what makes a repeated report
 * harmless.
 */
#include "game/shop/purchase_ledger.h"

#include <algorithm>

#include "game/shop/special_pack.h"
#include "game/state/local_data.h"
#include "platform/store/key_value_store.h"

namespace game {
namespace {

using platform::KeyValueStore;

std::string BeingBoughtKey(const ProductInfo& product) { return "pack_bought_as_" + std::string(product.id); }
std::string BookedKey(const std::string& transactionId) { return "purchase_" + transactionId; }
std::string OwedKey(int pack) { return "packs_owed" + std::to_string(pack); }

/// A purchase that an earlier install began is not remembered, and gets the pack nearest to the player's league.
int PackPaidFor(const ProductInfo& product) {
    if (product.id == Products::kStarter.id) return kStarterPack;
    const int pack = KeyValueStore::Get().GetInt(BeingBoughtKey(product), LocalData::AvatarLvl - 1);
    // Keeps the result among the special packs: a value at or below kStarterPack is raised to the
    // one after it, and one that is too high drops to the last pack.
    return std::clamp(pack, kStarterPack + 1, kSpecialPackCount - 1);
}

int OwedCount(int pack) { return KeyValueStore::Get().GetInt(OwedKey(pack), 0); }

void OwePack(int pack) {
    // A count and not a flag, so a pack bought twice before it is presented is granted twice.
    KeyValueStore::Get().SetInt(OwedKey(pack), OwedCount(pack) + 1);
    LocalData::SetIsStarterPurchased(pack, true);
    // Withdraws the offer only if it is still the pack just bought; a newer offer stays.
    if (LocalData::CurrentVisibleSpecPack == pack) LocalData::CurrentVisibleSpecPack = -1;
}

}  // namespace

void RememberPackBeingBought(const ProductInfo& product, int pack) {
    KeyValueStore::Get().SetInt(BeingBoughtKey(product), pack);
}

bool BookPurchase(const ProductInfo& product, const std::string& transactionId) {
    if (KeyValueStore::Get().Has(BookedKey(transactionId))) return false;
    // Mark and credit belong in one call, with no commit between them, or one could be saved
    // without the other.
    KeyValueStore::Get().SetBool(BookedKey(transactionId), true);
    LocalData::PaidUser = true;
    if (product.rubies > 0)
        LocalData::Rubies += product.rubies;
    else
        OwePack(PackPaidFor(product));
    return true;
}

std::optional<int> TakeOwedPack() {
    // The lowest pack number goes first, one unit per call.
    for (int pack = 0; pack < kSpecialPackCount; ++pack) {
        if (OwedCount(pack) <= 0) continue;
        KeyValueStore::Get().SetInt(OwedKey(pack), OwedCount(pack) - 1);
        return pack;
    }
    return std::nullopt;
}

}  // namespace game
