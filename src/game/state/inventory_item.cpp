/*
 * Works out an item's stats and lists the fields that its JSON form holds. Stats are computed on
 * request: a getter finds the catalogue entry by id, takes the values of the item's tier, adds the
 * growth for its level and, for most stats, applies the item's own multiplier. A change to the
 * catalogue therefore changes existing items too. The catalogues must be filled first, and an id
 * they lack makes the lookup throw; `IsValid` tests for that without throwing.
 */
#include "game/state/inventory_item.h"

#include <algorithm>

#include "engine/core/math.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"
#include "game/state/json.h"

namespace game {
namespace {

/// Calls `visit` with the catalogue of the item's kind.
template <class Visit>
decltype(auto) WithCatalogue(const InventoryItem& item, Visit visit) {
    // The catalogues hold different entry types, so `visit` has to be generic and return the same
    // type for all three. An item that is neither hull nor gadget counts as a cat.
    if (item.IsHull()) return visit(InventoryScript::hullsData);
    return item.IsGadget() ? visit(InventoryScript::gadgetsData) : visit(InventoryScript::catsData);
}

template <class Entry>
const auto& TierOf(const InventoryItem& item, const Catalogue<Entry>& catalogue) {
    return catalogue[item.GetId()].tiers.at(item.tier);
}

float AtLevel(const InventoryItem& item, float nominal, float perLevel) {
    // Levels count from 0, so a level 0 item has the nominal value; with nominal 100 and 10 per
    // level, level 3 gives 130.
    return nominal + perLevel * static_cast<float>(item.lvl);
}

// Relies on the order of the gadget ids: the pig generators, 10004 to 10006, come after the
// berserk at 10003.
bool HasPigs(const InventoryItem& item) { return item.IsGadget() && item.catData.id > ItemId::kBerserk; }

}  // namespace

void HullData::Describe(JsonFields<HullData>& json) {
    json.Field("id", &HullData::id);
    json.Field("activeSlots", &HullData::activeSlots);
    json.Field("selected", &HullData::selected);
    json.Field("shield", &HullData::shield);
    json.Field("hasAbility", &HullData::hasAbility);
}

void CatData::Describe(JsonFields<CatData>& json) {
    json.Field("id", &CatData::id);
    json.Field("installedSlotIdx", &CatData::installedSlotIdx);
    json.Field("dmgFromNominal", &CatData::dmgFromNominal);
    json.Field("extraDmgFromNominal", &CatData::extraDmgFromNominal);
    json.Field("critChanceFromNominal", &CatData::critChanceFromNominal);
}

void InventoryItem::Describe(JsonFields<InventoryItem>& json) {
    json.Field("tier", &InventoryItem::tier);
    json.Field("lvl", &InventoryItem::lvl);
    json.Field("hpFromNominal", &InventoryItem::hpFromNominal);
    json.Field("isNew", &InventoryItem::isNew);
    json.Field("fuzePoints", &InventoryItem::fuzePoints);
    json.Field("rarityBonus", &InventoryItem::rarityBonus);
    json.Field("rarityType", &InventoryItem::rarityType);
    // Both parts are listed whatever the item's kind, and each describes its own fields.
    json.Field("hullData", &InventoryItem::hullData);
    json.Field("catData", &InventoryItem::catData);
}

bool InventoryItem::IsPigGenerator() const { return IsGadget() && GetItemType() == ItemType::kPigGenerator; }

int InventoryItem::GetActiveSlotsCount() const {
    // -1 tells an item without slots from a hull whose slots are all inactive, which gives 0.
    return IsHull() ? static_cast<int>(std::ranges::count(hullData.activeSlots, true)) : -1;
}

bool InventoryItem::IsValid() const {
    // The slot index has an upper bound alone, so a negative one passes.
    return tier >= 0 && tier <= kMaxTier && lvl >= 0 && lvl <= kMaxItemLevel &&
           catData.installedSlotIdx < kShipSlotCount &&
           WithCatalogue(*this, [this](const auto& catalogue) { return catalogue.Contains(GetId()); });
}

const std::string& InventoryItem::GetName() const {
    // The lambda must return a reference; a plain `auto` would copy the name and leave the caller
    // with a reference to a dead temporary.
    return WithCatalogue(
        *this, [this](const auto& catalogue) -> auto& { return catalogue[GetId()].name; });
}

int InventoryItem::GetItemType() const {
    // Looked up rather than derived from the id, because the two differ: the sniper has id 1001
    // but type 1002.
    return WithCatalogue(*this, [this](const auto& catalogue) { return catalogue[GetId()].type; });
}

int InventoryItem::GetHP() const {
    return WithCatalogue(*this, [this](const auto& catalogue) {
        const auto& stats = TierOf(*this, catalogue);
        // Converted to an integer last, so fractions of the growth count: nominal 100, 5.5 per
        // level, level 3 and multiplier 1.1 make 116.5 * 1.1 = 128.15 before the conversion.
        return engine::ToInt(hpFromNominal * AtLevel(*this, static_cast<float>(stats.hp), stats.lvlUpHp));
    });
}

int InventoryItem::GetDmg() const {
    // Returns before the lookup, since the id of a hull or gadget does not belong in the cat
    // catalogue.
    if (!IsCat()) return 0;
    const auto& stats = TierOf(*this, InventoryScript::catsData);
    return engine::ToInt(catData.dmgFromNominal * AtLevel(*this, stats.dmg, stats.lvlUpDmg));
}

int InventoryItem::GetExtraDmg() const {
    if (!IsCat()) return 0;
    const auto& stats = TierOf(*this, InventoryScript::catsData);
    return engine::ToInt(catData.extraDmgFromNominal * AtLevel(*this, stats.extraDmg, stats.lvlUpExtraDmg));
}

float InventoryItem::GetCritChance() const {
    if (!IsCat()) return 0;
    const auto& stats = TierOf(*this, InventoryScript::catsData);
    return catData.critChanceFromNominal * AtLevel(*this, stats.critChance, stats.lvlUpCritChance);
}

float InventoryItem::GetGadgetActivationDuration() const {
    if (!IsGadget()) return 0;
    const auto& stats = TierOf(*this, InventoryScript::gadgetsData);
    // Depends on tier and level alone; no multiplier of the item applies.
    return AtLevel(*this, stats.duration, stats.lvlUpDuration);
}

int InventoryItem::GetPigDmg() const {
    if (!HasPigs(*this)) return 0;
    const auto& stats = TierOf(*this, InventoryScript::gadgetsData);
    return engine::ToInt(catData.dmgFromNominal * AtLevel(*this, stats.pigDmg, stats.lvlUpPigDmg));
}

int InventoryItem::GetPigHp() const {
    if (!HasPigs(*this)) return 0;
    const auto& stats = TierOf(*this, InventoryScript::gadgetsData);
    // Pig generators reuse the cat multipliers: `dmgFromNominal` scales the pigs' damage and
    // `extraDmgFromNominal` their hit points.
    return engine::ToInt(catData.extraDmgFromNominal * AtLevel(*this, stats.pigHp, stats.lvlUpPigHp));
}

float InventoryItem::GetReload() const {
    // A gadget's reload belongs to its catalogue entry, not to a tier, so upgrades leave it alone.
    // Cats share one constant, and hulls get 0.
    if (IsGadget()) return InventoryScript::gadgetsData[catData.id].reload;
    return IsCat() ? Constants::CatsReload : 0;
}

}  // namespace game
