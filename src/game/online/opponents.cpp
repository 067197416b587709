/*
 * Builds bot ships from random drops, and refits an opponent to counter the player's ship.
 * GeneratePlayer sets the hull first, since the loop after it fills just the slots that are active
 * by then. Both public ship builders compute the strength last, because it has to reflect the
 * finished ship.
 */
#include "game/online/opponents.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"

namespace game {
namespace {

using engine::Random;

constexpr std::string_view kVowels = "aeiouy";
constexpr std::string_view kConsonants = "bcdfghjklmnpqrstvwxz";
constexpr int kShortestNickname = 6;
constexpr int kLongestNickname = 8;
constexpr int kHighestBotItemLevel = 4;
constexpr int kRarePercent = 11;
constexpr int kShieldPercent = Constants::HullWithShieldProbability + 1;
constexpr int kGadgetPercent = 100 - Constants::HullDropProbability - Constants::CatDropProbability;
constexpr float kFrailHullHp = 0.9f;

// The upper bound of Range is exclusive, so 11 percent means the rolls 0 to 10; 0 never succeeds
// and 100 always does.
bool Chance(int percent) { return Random().Range(0, 100) < percent; }

struct Grade {
    int tier, level;
};

/// A fresh item of the league's own tier, or a seasoned one of the tier below.
Grade RollGrade(int league) {
    // League 3 gives tier 3 at level 0, or tier 2 at level 0 to 4. In league 1 the tier below is
    // tier 0.
    if (Chance(50)) return {league, 0};
    return {league - 1, Random().Range(0, kHighestBotItemLevel + 1)};
}

InventoryItem RollHull(int league) {
    const Grade grade = RollGrade(league);
    InventoryItem hull =
        InventoryScript::DropHull(grade.tier, InventoryScript::kAny, InventoryScript::kAny, Chance(kRarePercent));
    hull.lvl = grade.level;
    // A cap, not a fixed value: 1.0 comes down to 0.9, while 0.7 stays.
    if (LocalData::AvatarLvl == 1) hull.hpFromNominal = std::min(hull.hpFromNominal, kFrailHullHp);
    hull.hullData.shield = Chance(kShieldPercent);
    hull.hullData.hasAbility = false;
    return hull;
}

InventoryItem RollSlotItem(int league) {
    const Grade grade = RollGrade(league);
    // This tests the real player's level, not the bot's league, so a beginner meets bots with cats
    // alone.
    const bool isGadget = LocalData::AvatarLvl > 1 && Chance(kGadgetPercent);
    const auto drop = isGadget ? InventoryScript::DropGadget : InventoryScript::DropCat;
    InventoryItem item = drop(grade.tier, InventoryScript::kAny, Chance(kRarePercent));
    item.lvl = grade.level;
    return item;
}

/// Any of the three when the ship has a cat for each.
int PickHullSafeFrom(const ShipSetupData& ship) {
    const std::vector<int> all{ItemId::kSubmarine, ItemId::kBoat, ItemId::kAirship};
    std::vector<int> safe = all;
    for (int slot = 0; slot < kShipSlotCount; ++slot) {
        const InventoryItem item = ship.GetItemInSlot(slot);
        // Rests on the numbering of item types: a cat's type modulo kFirstCat has to be the ID of
        // the hull it is strong against. A remainder that matches no hull in the list removes
        // nothing, and inactive slots do not count.
        if (ship.ShipActiveSlots[slot] && !item.IsEmpty()) std::erase(safe, item.GetItemType() % ItemType::kFirstCat);
    }
    return Random().Pick(safe.empty() ? all : safe);
}

// The default covers the submarine, and also any ID that is not one of the three hulls.
int CatStrongAgainst(int hullId) {
    switch (hullId) {
        case ItemId::kBoat: return ItemId::kHarpoon;
        case ItemId::kAirship: return ItemId::kSniper;
        default: return ItemId::kTorpedo;
    }
}

/// The cat takes over the stats of the slot's item, or plain ones if it was empty.
void PutCatInSlot(ShipSetupData& ship, int slot, int catId) {
    ship.ShipActiveSlots[slot] = true;
    ship.InstalledItemsIds[slot] = catId;
    // Clamping brings a value outside the valid range, such as a negative one, to the nearest
    // valid tier or level.
    ship.InstalledItemTiers[slot] = std::clamp(ship.InstalledItemTiers[slot], 0, kMaxTier);
    ship.InstalledItemLevels[slot] = std::clamp(ship.InstalledItemLevels[slot], 0, kMaxItemLevel);
    // A factor of 0 or less becomes 1, while a positive one, such as 1.2, is kept.
    for (PerSlot<float>* factors : {&ship.ItemsDmg, &ship.ItemsHP, &ship.ItemsExtraDmg, &ship.ItemsCritChance})
        if ((*factors)[slot] <= 0) (*factors)[slot] = 1;
}

}  // namespace

ShipSetupData GeneratePlayer(int playerLvl) {
    ShipSetupData bot;
    bot.NickName = GenerateNickname(Random().Range(kShortestNickname, kLongestNickname + 1));
    bot.Lvl = playerLvl;
    bot.SetHull(RollHull(playerLvl));

    PerSlot<int> slots;
    std::iota(slots.begin(), slots.end(), 0);
    Random().Shuffle(slots);
    for (const int slot : slots)
        if (bot.ShipActiveSlots[slot]) bot.SetItemInSlot(slot, RollSlotItem(playerLvl));

    bot.Strenth = bot.CalculateStrength();
    return bot;
}

std::string GenerateNickname(int length) {
    std::string nickname;
    // The first letter is a vowel or a consonant at even odds, then the two alternate: length 6
    // gives three of each. A length of zero or less gives an empty name.
    for (bool vowel = Chance(50); std::ssize(nickname) < length; vowel = !vowel)
        nickname += Random().Pick(vowel ? kVowels : kConsonants);
    return nickname;
}

// Works on its own copy of the opponent, so the caller's ship changes only if the result is
// assigned back.
ShipSetupData MakeContrTutorOpponent(ShipSetupData opponent, const ShipSetupData& player) {
    opponent.ShipId = PickHullSafeFrom(player);
    opponent.ShipHpFromNominal = kFrailHullHp;
    opponent.Shield = false;

    // Counted once, before the loop, because PutCatInSlot activates slots. Counted anew on each
    // pass, a ship with one active slot would reach two midway and the remaining slots would stay
    // empty.
    const bool manEverySlot = std::ranges::count(opponent.ShipActiveSlots, true) < 2;
    for (int slot = 0; slot < kShipSlotCount; ++slot)
        if (manEverySlot || opponent.ShipActiveSlots[slot])
            PutCatInSlot(opponent, slot, CatStrongAgainst(player.ShipId));

    opponent.Strenth = opponent.CalculateStrength();
    return opponent;
}

}  // namespace game
