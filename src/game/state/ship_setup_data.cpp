/*
 * Converts a ship between flat per-slot arrays and `InventoryItem` values, and rates it from those
 * items. `GetHull` and `GetItemInSlot` rebuild the items, `SetHull` and `SetItemInSlot` write them
 * back, and the validity, HP and damage sums ask the rebuilt items for their stats. An installed
 * id below zero marks an empty slot. The strength is worked out on request and isn't written to
 * `Strenth` here.
 */
#include "game/state/ship_setup_data.h"

#include "engine/core/math.h"
#include "game/shell/ship_texts.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"
#include "game/state/json.h"

namespace game {
namespace {

/// Extra damage lands on one type of hull out of three.
constexpr float kHullTypes = 3;

/// A critical hit doubles the damage.
float AverageHit(float damage, float critPercent) { return critPercent * damage / 100 + damage; }

/// Damage per second. A gadget is rated as a cannon of the same tier, which no hull favours.
float DamageRate(InventoryItem item, const InventoryItem& hull) {
    // This must come before the id changes below. Once the item is a cannon, it would earn the
    // hull's cannon bonus. `item` is a copy, so the caller's gadget stays as it was.
    const float bonus = item.IsGadget() ? 1 : hull.GetBonusFor(item.GetItemType());
    if (item.IsGadget()) item.catData.id = ItemId::kCannon;
    // With 40 damage and a 25 percent chance, the average hit is 25 * 40 / 100 + 40 = 50, before
    // the hull's bonus.
    const float hit = AverageHit(static_cast<float>(item.GetDmg()), item.GetCritChance()) * bonus;
    const float extraHit = AverageHit(static_cast<float>(item.GetExtraDmg()), item.GetCritChance()) * bonus;
    // The plain hit counts against all three hull types and the extra hit against one. A hit of 30
    // and an extra hit of 15 average (30 * 3 + 15) / 3 = 35, which is then spread over the reload
    // time.
    return (hit * kHullTypes + extraHit) / kHullTypes / Constants::CatsReload;
}

// The captain comes from `InventoryScript` and not from the ship, so the same record can rate
// differently as that state changes. His damage takes the hull's cannon bonus.
float CaptainDamageRate(const InventoryItem& hull) {
    const InventoryItem cap = InventoryScript::GetCap();
    const float damage = hull.GetBonusFor(ItemType::kCannon) * static_cast<float>(cap.GetDmg());
    return AverageHit(damage, cap.GetCritChance()) / Constants::CatsReload;
}

// The rarity bonus is a multiplier, and only the part above 1 adds HP: 1.25 on a hull of 400 HP
// gives 100. The default of -1 in an unused slot falls under the same test and gives 0.
float BonusHp(const ShipSetupData& ship, int slot) {
    const InventoryItem hull = ship.GetHull();
    if (ship.ItemsTypeBonus[slot] != hull.GetItemType() || ship.ItemsRarityBonus[slot] <= 1) return 0;
    return (ship.ItemsRarityBonus[slot] - 1) * static_cast<float>(hull.GetHP());
}

}  // namespace

// The strings are the JSON keys and are independent of the member names. A member can be renamed
// without touching the format, but a changed string no longer matches the records already written,
// so odd spellings have to stay.
void ShipSetupData::Describe(JsonFields<ShipSetupData>& json) {
    json.Field("ID", &ShipSetupData::ID);
    json.Field("DeviceId", &ShipSetupData::DeviceId);
    json.Field("NickName", &ShipSetupData::NickName);
    json.Field("Strenth", &ShipSetupData::Strenth);
    json.Field("Lvl", &ShipSetupData::Lvl);
    json.Field("ShipId", &ShipSetupData::ShipId);
    json.Field("ShipTier", &ShipSetupData::ShipTier);
    json.Field("ShipLvl", &ShipSetupData::ShipLvl);
    json.Field("ShipHpFromNominal", &ShipSetupData::ShipHpFromNominal);
    json.Field("ShipActiveSlots", &ShipSetupData::ShipActiveSlots);
    json.Field("RarityCatTypeBonus", &ShipSetupData::RarityCatTypeBonus);
    json.Field("RarityBonus", &ShipSetupData::RarityBonus);
    json.Field("Shield", &ShipSetupData::Shield);
    json.Field("HasHullAbility", &ShipSetupData::HasHullAbility);
    json.Field("InstalledItemsIds", &ShipSetupData::InstalledItemsIds);
    json.Field("InstalledItemTiers", &ShipSetupData::InstalledItemTiers);
    json.Field("InstalledItemLevels", &ShipSetupData::InstalledItemLevels);
    json.Field("ItemsDmg", &ShipSetupData::ItemsDmg);
    json.Field("ItemsHP", &ShipSetupData::ItemsHP);
    json.Field("ItemsExtraDmg", &ShipSetupData::ItemsExtraDmg);
    json.Field("ItemsCritChance", &ShipSetupData::ItemsCritChance);
    json.Field("ItemsRarityBonus", &ShipSetupData::ItemsRarityBonus);
    json.Field("ItemsTypeBonus", &ShipSetupData::ItemsTypeBonus);
    json.Field("Mana", &ShipSetupData::Mana);
    json.Field("Sub", &ShipSetupData::Sub);
    json.Field("Prestige", &ShipSetupData::Prestige);
}

std::string ShipSetupData::GetNicknameString() const { return NicknameText(NickName, Prestige); }

// Fills only the shared fields and `hullData`. `catData` keeps its defaults.
InventoryItem ShipSetupData::GetHull() const {
    InventoryItem hull;
    hull.tier = ShipTier;
    hull.lvl = ShipLvl;
    hull.hpFromNominal = ShipHpFromNominal;
    hull.rarityBonus = RarityBonus;
    hull.rarityType = RarityCatTypeBonus;
    hull.hullData = {.id = ShipId, .activeSlots = ShipActiveSlots, .shield = Shield, .hasAbility = HasHullAbility};
    return hull;
}

// Mirrors `GetHull` field by field. A field added to one has to be added to the other, or a round
// trip loses it. The owner's data and the slots aren't touched.
void ShipSetupData::SetHull(const InventoryItem& hull) {
    ShipTier = hull.tier;
    ShipLvl = hull.lvl;
    ShipHpFromNominal = hull.hpFromNominal;
    RarityBonus = hull.rarityBonus;
    RarityCatTypeBonus = hull.rarityType;
    ShipId = hull.hullData.id;
    ShipActiveSlots = hull.hullData.activeSlots;
    Shield = hull.hullData.shield;
    HasHullAbility = hull.hullData.hasAbility;
}

InventoryItem ShipSetupData::GetItemInSlot(int idx) const {
    InventoryItem item;
    // `at` checks the index before the plain indexing below. For an empty slot, whatever the other
    // arrays still hold is ignored.
    if (InstalledItemsIds.at(idx) < 0) return item;
    item.tier = InstalledItemTiers[idx];
    item.lvl = InstalledItemLevels[idx];
    item.hpFromNominal = ItemsHP[idx];
    item.rarityBonus = ItemsRarityBonus[idx];
    item.rarityType = ItemsTypeBonus[idx];
    item.catData = {.id = InstalledItemsIds[idx],
                    .dmgFromNominal = ItemsDmg[idx],
                    .extraDmgFromNominal = ItemsExtraDmg[idx],
                    .critChanceFromNominal = ItemsCritChance[idx]};
    return item;
}

void ShipSetupData::SetItemInSlot(int idx, const InventoryItem& item) {
    const bool isEmpty = item.IsEmpty();
    InstalledItemsIds.at(idx) = item.catData.id;
    InstalledItemTiers[idx] = item.tier;
    // For an empty item, the level and the four multipliers are set to the record's own defaults,
    // -1 and 0. A cleared slot then equals one that was never filled in these arrays, which
    // matters to the defaulted `operator==`.
    InstalledItemLevels[idx] = isEmpty ? -1 : item.lvl;
    ItemsHP[idx] = isEmpty ? 0 : item.hpFromNominal;
    ItemsDmg[idx] = isEmpty ? 0 : item.catData.dmgFromNominal;
    ItemsExtraDmg[idx] = isEmpty ? 0 : item.catData.extraDmgFromNominal;
    ItemsCritChance[idx] = isEmpty ? 0 : item.catData.critChanceFromNominal;
    ItemsRarityBonus[idx] = item.rarityBonus;
    ItemsTypeBonus[idx] = item.rarityType;
}

// Built from the ship's tier and level whether or not `Shield` is set, so the caller has to look
// at that flag.
InventoryItem ShipSetupData::GetShield() const {
    InventoryItem shield;
    shield.catData.id = ItemId::kShield;
    shield.tier = ShipTier;
    shield.lvl = ShipLvl;
    return shield;
}

bool ShipSetupData::IsValid() const {
    for (int slot = 0; slot < kShipSlotCount; ++slot) {
        const InventoryItem item = GetItemInSlot(slot);
        // Empty slots pass, so a ship with nothing installed depends on its hull alone.
        if (!item.IsEmpty() && !item.IsValid()) return false;
    }
    return GetHull().IsValid();
}

int ShipSetupData::GetHullBonusHp() const {
    int sum = 0;
    // Each slot becomes a whole number before it is added, so the sum can differ slightly from the
    // one in `CalculateStrength`, which adds floats.
    for (int slot = 0; slot < kShipSlotCount; ++slot) sum += engine::ToInt(BonusHp(*this, slot));
    return sum;
}

unsigned ShipSetupData::CalculateStrength() const {
    const InventoryItem hull = GetHull();
    float bonusHp = 0;
    float rate = 0;
    for (int slot = 0; slot < kShipSlotCount; ++slot) {
        const InventoryItem item = GetItemInSlot(slot);
        if (item.IsEmpty()) continue;
        rate += DamageRate(item, hull);
        bonusHp += BonusHp(*this, slot);
    }
    // The captain is added once, outside the loop, so he counts even when every slot is empty.
    // With 1000 hull HP, 200 bonus HP, 30 damage per second from items and 10 from the captain,
    // the strength is 1200 * 40 = 48,000.
    return engine::ToInt<unsigned>((bonusHp + static_cast<float>(hull.GetHP())) * (rate + CaptainDamageRate(hull)));
}

}  // namespace game
