// The order of the draws is fixed: a seed must give the same items in every version.

#include <algorithm>

#include "engine/core/random.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"

namespace game {
namespace {

using engine::Random;

constexpr int kHullTypeCount = 3;
constexpr int kCatTypeCount = 4;
constexpr int kGadgetTypeCount = 3;

// The upper bound is exclusive: rolls run from 0 to 99.
int RollPercent() { return Random().Range(0, 100); }

// The lower limit of 1 matters to RollTier, which uses the league minus one as an array index.
int League() { return std::clamp<int>(LocalData::AvatarLvl, 1, kMaxLeague); }

int RollTier(int tier) {
    // A tier given by the caller costs no draw. Otherwise the roll runs from the league's minimum
    // up to the league itself: a minimum of 2 in league 4 gives 2, 3 or 4.
    if (tier < 0) tier = Random().Range(Constants::DropItemMinLvlInLeague[League() - 1], League() + 1);
    return std::min(tier, kMaxTier);
}

template <class Entry>
std::vector<int> Candidates(const Catalogue<Entry>& catalogue, int wantedId, int league) {
    std::vector<int> ids;
    for (const Entry& entry : catalogue.entries)
        if (entry.availibleFrom <= league && (wantedId < 0 || entry.id == wantedId)) ids.push_back(entry.id);
    return ids;
}

template <class Entry>
int RollId(const Catalogue<Entry>& catalogue, int wantedId, int league) {
    for (int id : {wantedId, InventoryScript::kAny}) {
        // The attempts go from strict to loose: the wanted id within the league, the wanted id
        // from later leagues, any id within the league, any id at all. The second reach stops just
        // short of kNeverDrops, which keeps such entries out even then. Attempts that find nothing
        // draw nothing.
        for (int reach : {league, Entry::kNeverDrops - 1}) {
            const std::vector<int> ids = Candidates(catalogue, id, reach);
            if (!ids.empty()) return Random().Pick(ids);
        }
    }
    throw std::logic_error("Nothing in the catalogue can drop");
}

float RollRarityBonus() {
    constexpr struct {
        int highestRoll;
        float bonus;
    } kBands[] = {{35, 1.05f}, {60, 1.10f}, {80, 1.15f}, {95, 1.20f}, {99, 1.25f}};
    const int roll = RollPercent();
    // A roll of 35 gives 1.05, 36 gives 1.10 and 96 gives 1.25. The last band must reach the
    // highest roll, since the result of the search is dereferenced without a check for the end.
    return std::ranges::find_if(kBands, [roll](const auto& band) { return roll <= band.highestRoll; })->bonus;
}

PerSlot<bool> RollSlots(int count) {
    PerSlot<bool> slots{};
    // The count must not exceed the array; DropHull caps it. Filling first and shuffling
    // afterwards fixes how many slots are active and leaves only their places to chance.
    std::fill_n(slots.begin(), count, true);
    Random().Shuffle(slots);
    return slots;
}

/// Slots beyond the first and a shield are paid for in HP.
float RollHullHp(const InventoryItem& hull, bool rare) {
    float hp = Random().Range(rare ? 1 : Constants::HullHpMultMinRand, Constants::HullHpMultMaxRand);
    // Starts at 1 because the first slot is free: a hull with three active slots risks two
    // deductions.
    for (int slot = 1; slot < hull.GetActiveSlotsCount(); ++slot)
        if (RollPercent() <= Constants::HullLossHpWithSlotProbability) hp -= Constants::HullLossHpWithActiveSlot;
    return hull.hullData.shield ? hp - Constants::HullLossHpWithShield : hp;
}

/// The four multipliers share one total, so a copy that is strong in the first ones is weak in the last.
void RollMultipliers(InventoryItem& item, bool rare) {
    float rest = Random().Range(Constants::WeaponMinTotalStats, Constants::WeaponMaxTotalStats);
    const auto take = [&](float lowest, float highest) {
        const float share = Random().Range(rare ? 1 : lowest, std::min(highest, rest));
        // What is left shrinks by the share but not below this stat's own minimum. With 4 left, a
        // share of 1.2 leaves 2.8; with 1 left and a minimum of 0.5, a share of 0.9 leaves 0.5.
        rest = std::max(lowest, rest - share);
        return share;
    };
    item.hpFromNominal = take(Constants::WeaponMinHPMult, Constants::WeaponMaxHPMult);
    item.catData.dmgFromNominal = take(Constants::WeaponMinDmgMult, Constants::WeaponMaxDmgMult);
    item.catData.extraDmgFromNominal = take(Constants::WeaponMinExtraDmgMult, Constants::WeaponMaxExtraDmgMult);
    item.catData.critChanceFromNominal = take(Constants::WeaponMinCritChanceMult, Constants::WeaponMaxCritChanceMult);
}

template <class Entry>
InventoryItem DropSlotItem(const Catalogue<Entry>& catalogue, int tier, int id, bool rare) {
    InventoryItem item;
    item.tier = RollTier(tier);
    item.catData.id = RollId(catalogue, id, League());
    RollMultipliers(item, rare);
    // An ordinary item skips these draws and keeps a bonus of -1, which IsRare reads as not rare.
    if (rare) {
        item.rarityType = Random().Range(0, kHullTypeCount);
        item.rarityBonus = RollRarityBonus();
    }
    return item;
}

}  // namespace

InventoryItem InventoryScript::DropHull(int tier, int id, int slotsCount, bool rare) {
    InventoryItem hull;
    hull.tier = RollTier(tier);
    if (slotsCount <= 0)
        slotsCount = Random().Range(1, std::clamp<int>(LocalData::MaxSlotsCount, 1, kShipSlotCount) + 1);
    hull.hullData.id = RollId(hullsData, id, League());
    hull.hullData.activeSlots = RollSlots(std::min(slotsCount, kShipSlotCount));
    // The roll stands before the league test on purpose of order: swapped, the && would skip the
    // draw in low leagues and shift each later one.
    hull.hullData.shield =
        RollPercent() <= Constants::HullWithShieldProbability && League() >= Constants::ShieldsOpenInLeague;
    // Reads the active slots and the shield, so both must be set by now.
    hull.hpFromNominal = RollHullHp(hull, rare);
    if (rare) {
        const bool favoursGadget = RollPercent() % 2 == 1;
        hull.rarityType = favoursGadget ? ItemType::kFirstGadget + Random().Range(0, kGadgetTypeCount)
                                        : ItemType::kFirstCat + Random().Range(0, kCatTypeCount);
        hull.rarityBonus = RollRarityBonus();
    }
    return hull;
}

InventoryItem InventoryScript::DropCat(int tier, int catId, bool rare) {
    return DropSlotItem(catsData, tier, catId, rare);
}

InventoryItem InventoryScript::DropGadget(int tier, int gadgetId, bool rare) {
    return DropSlotItem(gadgetsData, tier, gadgetId, rare);
}

InventoryItem InventoryScript::DropFirstHull() {
    InventoryItem hull;
    hull.tier = 0;
    // Passing league 1 instead of the player's own prefers a starter hull at any stage. The shield
    // stays off and the HP multiplier stays 1.
    hull.hullData = {.id = RollId(hullsData, kAny, 1), .activeSlots = {true}, .selected = true};
    return hull;
}

InventoryItem InventoryScript::GetCap() {
    InventoryItem cap;
    cap.catData.id = ItemId::kCaptain;
    // League 1 gives tier 0. No random number is drawn here, so calling this does not disturb a
    // seeded sequence.
    cap.tier = std::min(League() - 1, kMaxTier);
    return cap;
}

}  // namespace game
