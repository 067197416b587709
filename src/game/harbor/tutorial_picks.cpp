#include "game/harbor/tutorial_picks.h"

#include "game/harbor/item_trade.h"
#include "game/harbor/strip_items.h"
#include "game/shop/not_enough_currency_menu.h"
#include "game/state/constants.h"
#include "game/state/local_data.h"

namespace game {
namespace {

constexpr int kCounterTier = 1;

int CatAgainst(int hullId) {
    switch (hullId) {
        case ItemId::kSubmarine: return ItemId::kTorpedo;
        case ItemId::kBoat: return ItemId::kHarpoon;
        case ItemId::kAirship: return ItemId::kSniper;
        default: return ItemId::kNone;
    }
}

bool IsSpareCounterHull(int idx) {
    constexpr int kSlots = 2;
    constexpr float kLeastHp = Constants::HullHpMultMaxRand - Constants::HullLossHpWithActiveSlot - 0.01f;
    const InventoryItem& item = StripItem(idx);
    return item.GetActiveSlotsCount() == kSlots && item.tier == kCounterTier && item.hpFromNominal >= kLeastHp &&
           !IsOnShip(idx);
}

/// In no slot at all. A cat left in a slot that the ship's hull lacks is still installed: the next hull that has the
/// slot brings it back on board.
bool IsSpare(int idx, int id, int tier) {
    const InventoryItem& item = StripItem(idx);
    return item.GetId() == id && item.tier == tier && item.catData.installedSlotIdx < 0;
}

bool IsSparePlainSniper(int idx) { return IsSpare(idx, ItemId::kSniper, 0); }

/// Coins that are missing are bought with rubies, as at any fuse. The tutorial's exits are closed, so a fuse beyond
/// both would leave the player nowhere to go but the shop.
bool CanPay(int coins) {
    const int missing = coins - LocalData::Coins;
    return missing <= 0 || NotEnoughCurrencyMenu::ConversionPrice(missing) <= LocalData::Rubies;
}

}  // namespace

std::vector<int> PickForInstallTutorial(int catId) {
    const auto cat = FindStripIdx([&](int idx) { return StripItem(idx).GetId() == catId && !IsOnShip(idx); });
    return cat ? std::vector{*cat} : std::vector<int>{};
}

std::vector<int> PickForCounterTutorial(int opponentHullId) {
    constexpr size_t kMostPicks = 3;
    std::vector<int> picks;
    if (const auto hull = FindStripIdx(IsSpareCounterHull)) picks.push_back(*hull);
    for (int idx = HullCount(); idx < StripItemCount() && picks.size() < kMostPicks; ++idx)
        if (IsSpare(idx, CatAgainst(opponentHullId), kCounterTier)) picks.push_back(idx);
    return picks;
}

std::optional<int> PickSlotFor(int idx) {
    const ShipSetupData& ship = LocalData::PlayerShipSetup.Get();
    const InventoryItem& item = StripItem(idx);
    std::optional<int> first;
    for (int slot = 0; slot < kShipSlotCount; ++slot) {
        if (!ship.ShipActiveSlots[slot]) continue;
        if (ship.InstalledItemsIds[slot] != item.GetId() || ship.InstalledItemTiers[slot] != item.tier) return slot;
        if (!first) first = slot;
    }
    return first;
}

std::optional<int> PickCatToFuseInto() {
    const auto installed = FindStripIdx([](int idx) { return idx >= HullCount() && IsOnShip(idx); });
    return installed ? installed : FindStripIdx(IsSparePlainSniper);
}

std::optional<int> PickFuseMaterial(int targetIdx) {
    const InventoryItem& target = StripItem(targetIdx);
    if (target.lvl == kMaxItemLevel) return std::nullopt;
    return FindStripIdx([&](int idx) {
        const bool matches = target.IsHull() ? StripItem(idx).GetId() == target.GetId() : IsSparePlainSniper(idx);
        return idx != targetIdx && matches && CanPay(FusePrice(target, CalcFusePointsFromItem(StripItem(idx), target)));
    });
}

}  // namespace game
