#pragma once

#include <string>
#include <vector>

// The entries of the item catalogue. A tier holds the nominal stats at level 0, and what each level adds to them.

namespace game {

struct HullUpgradeTierData {
    int hp = 0;
    float lvlUpHp = 0;
};

struct WeaponUpgradeTierData {
    int hp = 0;
    float dmg = 0;
    float extraDmg = 0;
    float critChance = 20;  // percent
    float lvlUpHp = 0;
    float lvlUpDmg = 0;
    float lvlUpExtraDmg = 0;
    float lvlUpCritChance = 0;
};

struct GadgetUpgradeTierData {
    int hp = 0;
    float lvlUpHp = 0;
    float duration = 0;  // seconds
    float lvlUpDuration = 0;
    float pigHp = 0;
    float lvlUpPigHp = 0;
    float pigDmg = 0;
    float lvlUpPigDmg = 0;
    float ammoParam = 0;
    float lvlUpAmmoParam = 0;
};

template <class Tier>
struct UpgradeData {
    /// The `availibleFrom` of an item that is in no lootbox.
    static constexpr int kNeverDrops = 99;

    int id = 0;
    int type = 0;
    std::string name;
    /// The first league in which the item drops.
    int availibleFrom = 1;
    std::vector<Tier> tiers;
};

using HullUpgradeData = UpgradeData<HullUpgradeTierData>;
using WeaponUpgradeData = UpgradeData<WeaponUpgradeTierData>;

struct GadgetUpgradeData : UpgradeData<GadgetUpgradeTierData> {
    float reload = 0;  // seconds
};

}  // namespace game
