/*
 * Fills the three catalogues from the upgrades markup and answers questions about quality and
 * availability from them. Each section goes through one template, which reads the attributes
 * common to all kinds and lets overloads of ReadTier handle the stats of each kind. Item checks
 * and drops depend on these catalogues, so loading comes before both.
 */
#include <algorithm>

#include "engine/core/markup.h"
#include "game/state/inventory_script.h"

namespace game {
namespace {

using engine::Element;

void ReadTier(const Element& xml, HullUpgradeTierData& tier) {
    tier = {.hp = xml["hp"].Int(), .lvlUpHp = xml["lvl_up_hp"].Float()};
}

void ReadTier(const Element& xml, WeaponUpgradeTierData& tier) {
    tier = {.hp = xml["hp"].Int(),
            .dmg = xml["dmg"].Float(),
            .extraDmg = xml["extra_dmg"].Float(),
            .critChance = xml["crit_chance"].Float(),
            .lvlUpHp = xml["lvl_up_hp"].Float(),
            .lvlUpDmg = xml["lvl_up_dmg"].Float(),
            .lvlUpExtraDmg = xml["lvl_up_extra_dmg"].Float(),
            .lvlUpCritChance = xml["lvl_up_crit"].Float()};
}

void ReadTier(const Element& xml, GadgetUpgradeTierData& tier) {
    tier = {.hp = xml["hp"].Int(),
            .lvlUpHp = xml["lvl_up_hp"].Float(),
            .duration = xml["duration"].Float(),
            .lvlUpDuration = xml["lvl_up_duration"].Float(),
            .pigHp = xml["pig_hp"].Float(),
            .lvlUpPigHp = xml["lvl_up_pig_hp"].Float(),
            .pigDmg = xml["pig_dmg"].Float(),
            .lvlUpPigDmg = xml["lvl_up_pig_dmg"].Float(),
            .ammoParam = xml["ammo_param"].Float(),
            .lvlUpAmmoParam = xml["lvl_up_ammo_param"].Float()};
}

template <class Entry>
void ReadEntries(const Element& section, Catalogue<Entry>& catalogue) {
    for (const Element& xml : section.children) {
        Entry entry;
        entry.id = xml["id"].Int();
        entry.type = xml["type"].Int();
        entry.name = xml.name;
        entry.availibleFrom = xml["availible_from"].Int();
        // Compiled only for entry types that have a reload member, so the other kinds need no such
        // attribute.
        if constexpr (requires { entry.reload; }) entry.reload = xml["reload"].Float();
        for (const Element& tier : xml.children) ReadTier(tier, entry.tiers.emplace_back());

        if (entry.tiers.size() < kTierCount) xml.Fail(fmt::format("an item needs {} tiers", kTierCount));
        // This has to precede the push_back, or the entry would find its own id taken.
        if (catalogue.Contains(entry.id)) xml.Fail(fmt::format("id {} is taken", entry.id));
        // File order is kept, and Candidates lists ids in it, so reordering the markup changes
        // which item a given seed picks.
        catalogue.entries.push_back(std::move(entry));
    }
}

}  // namespace

void InventoryScript::LoadUpgradeData() {
    // Without this reset, a second load would find each id already taken.
    hullsData = {};
    catsData = {};
    gadgetsData = {};
    for (const Element& section : engine::LoadMarkup("data/upgrades.xml").children) {
        if (section.name == "ships") ReadEntries(section, hullsData);
        if (section.name == "cats") ReadEntries(section, catsData);
        if (section.name == "gadgets") ReadEntries(section, gadgetsData);
    }
}

int InventoryScript::GetItemQuality(int tier) {
    // Integer division gives kTiersPerQuality neighbouring tiers the same quality. The clamp
    // covers tiers outside the range, such as the -1 of an empty item, which counts as kWood.
    return std::clamp(tier / kTiersPerQuality, Quality::kWood, Quality::kGold);
}

int InventoryScript::GetItemAvailibleFrom(int id) {
    // The id alone picks the catalogue, so ids in the markup have to keep to these ranges.
    if (id < ItemId::kFirstCat) return hullsData[id].availibleFrom;
    return id < ItemId::kFirstGadget ? catsData[id].availibleFrom : gadgetsData[id].availibleFrom;
}

}  // namespace game
