/*
 * Turns hulls and cats from the old item lists into the current InventoryItem. The Describe
 * functions bind the old JSON names, and the kind and quality of an item are then found by looking
 * for words in its name. Each Migrate starts from MigrateCommon, which sets what both kinds share,
 * and then adds the part of its own kind along with the HP and rarity type.
 */
#include "game/state/old_inventory.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/state/constants.h"
#include "game/state/json.h"

namespace game {
namespace {

/// How far short of its next level an item is left when its old fuse points would have reached it.
constexpr int kFusePointsShort = 10;

bool Contains(const std::string& name, const char* word) { return name.find(word) != name.npos; }

// The words match anywhere in the name and the case counts. A name with neither word becomes an
// airship and is not an error. "metal_boat" gives kBoat here and kIron in QualityOf.
int HullIdOf(const std::string& name) {
    if (Contains(name, "boat")) return ItemId::kBoat;
    return Contains(name, "submarine") ? ItemId::kSubmarine : ItemId::kAirship;
}

// Torpedo is the fallback for a name that has none of the three words.
int CatIdOf(const std::string& name) {
    if (Contains(name, "cannon")) return ItemId::kCannon;
    if (Contains(name, "harpoon")) return ItemId::kHarpoon;
    return Contains(name, "sniper") ? ItemId::kSniper : ItemId::kTorpedo;
}

// Wood has no word of its own: a name without "metal" or "golden" is taken as wood.
int QualityOf(const std::string& name) {
    if (Contains(name, "metal")) return Quality::kIron;
    return Contains(name, "golden") ? Quality::kGold : Quality::kWood;
}

/// What hulls and cats share. An old tier counted within its quality and could run past it, which now earns a level.
template <class Old>
InventoryItem MigrateCommon(const Old& old) {
    InventoryItem item;
    // The cap keeps a tier that ran past its quality from counting into the next one: a golden
    // item with an old tier of kTiersPerQuality gets the last gold tier.
    item.tier = std::min(old.currentTier, kTiersPerQuality - 1) + QualityOf(old.name) * kTiersPerQuality;
    item.lvl = old.currentTier >= kTiersPerQuality ? 1 : 0;
    item.isNew = old.isNew;
    item.rarityBonus = old.rarityBonus;
    // An old tier of -1, the default of both records, can leave item.tier below zero. Only the
    // table index is raised to 0; item.tier keeps its value.
    const int nextLevelAt = Constants::fuzePontsForLvlUp[std::max(item.tier, 0)][item.lvl + 1];
    // Points that would reach the next level are cut back, so migration alone never completes a
    // level. If that level is at 50, then 49 points stay 49, while 50 or 70 become 40.
    item.fuzePoints = old.fuzePointsN < nextLevelAt ? old.fuzePointsN : nextLevelAt - kFusePointsShort;
    return item;
}

}  // namespace

// These names must match the old saved text, so they stay as they are even where the current item
// calls the same thing something else.
void InventoryHullData::Describe(JsonFields<InventoryHullData>& json) {
    json.Field("name", &InventoryHullData::name);
    json.Field("currentTier", &InventoryHullData::currentTier);
    json.Field("activeSlots", &InventoryHullData::activeSlots);
    json.Field("hpFromNominal", &InventoryHullData::hpFromNominal);
    json.Field("selected", &InventoryHullData::selected);
    json.Field("isNew", &InventoryHullData::isNew);
    json.Field("fuzePointsN", &InventoryHullData::fuzePointsN);
    json.Field("rarityBonus", &InventoryHullData::rarityBonus);
    json.Field("rarityCatTypeBonus", &InventoryHullData::rarityCatTypeBonus);
    json.Field("shield", &InventoryHullData::shield);
}

void InventoryWeaponData::Describe(JsonFields<InventoryWeaponData>& json) {
    json.Field("name", &InventoryWeaponData::name);
    json.Field("currentTier", &InventoryWeaponData::currentTier);
    json.Field("installedSlotIdx", &InventoryWeaponData::installedSlotIdx);
    json.Field("hpFromNominal", &InventoryWeaponData::hpFromNominal);
    json.Field("dmgFromNominal", &InventoryWeaponData::dmgFromNominal);
    json.Field("extraDmgFromNominal", &InventoryWeaponData::extraDmgFromNominal);
    json.Field("realodFromNominal", &InventoryWeaponData::realodFromNominal);
    json.Field("critChanceFromNominal", &InventoryWeaponData::critChanceFromNominal);
    json.Field("isNew", &InventoryWeaponData::isNew);
    json.Field("fuzePointsN", &InventoryWeaponData::fuzePointsN);
    json.Field("rarityBonus", &InventoryWeaponData::rarityBonus);
    json.Field("rarityHullTypeBonus", &InventoryWeaponData::rarityHullTypeBonus);
}

void HullInventory::Describe(JsonFields<HullInventory>& json) { json.Field("hullsList", &HullInventory::hullsList); }

void WeaponInventory::Describe(JsonFields<WeaponInventory>& json) {
    json.Field("weaponList", &WeaponInventory::weaponList);
}

InventoryItem InventoryHullData::Migrate() const {
    InventoryItem item = MigrateCommon(*this);
    item.hullData = {.id = HullIdOf(name),
                     .activeSlots = activeSlots,
                     .selected = selected,
                     .shield = shield,
                     .hasAbility = engine::Random().Range(0, 100) <= Constants::HullWithSpecAbilityProbability};
    // The old HP roll is held to a limit built from the current constants. A hull without a shield
    // gets HullLossHpWithShield added to its limit, and two active slots take off twice
    // HullLossHpWithActiveSlot.
    const float hpLimit = Constants::HullHpMultMaxRand + (shield ? 0 : Constants::HullLossHpWithShield) -
                          Constants::HullLossHpWithActiveSlot * static_cast<float>(item.GetActiveSlotsCount());
    item.hpFromNominal = std::min(hpFromNominal, hpLimit);
    // The old record numbered cat types from 0, while rarityType places them from kFirstCat on,
    // hence the offset.
    item.rarityType = ItemType::kFirstCat + rarityCatTypeBonus;
    return item;
}

InventoryItem InventoryWeaponData::Migrate() const {
    InventoryItem item = MigrateCommon(*this);
    item.catData = {.id = CatIdOf(name),
                    .installedSlotIdx = installedSlotIdx,
                    .dmgFromNominal = dmgFromNominal,
                    .extraDmgFromNominal = extraDmgFromNominal,
                    .critChanceFromNominal = critChanceFromNominal};
    // All cats now reload alike, so the roll that went into reloading goes into HP.
    item.hpFromNominal = realodFromNominal;
    // Hull types need no offset, unlike the cat types in the hull's Migrate.
    item.rarityType = rarityHullTypeBonus;
    return item;
}

}  // namespace game
