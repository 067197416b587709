#pragma once

#include <string>
#include <vector>

#include "game/state/inventory_item.h"

// The item lists of older versions, where a name such as "metal_boat" told an item's kind and quality.

namespace game {

struct InventoryHullData {
    static void Describe(JsonFields<InventoryHullData>& json);
    /// Rolls whether the hull has its ability.
    InventoryItem Migrate() const;

    std::string name;
    int currentTier = -1;
    PerSlot<bool> activeSlots{};
    float hpFromNominal = 1;
    bool selected = false;
    bool isNew = false;
    int fuzePointsN = 0;
    float rarityBonus = -1;
    int rarityCatTypeBonus = -1;
    bool shield = false;
};

struct InventoryWeaponData {
    static void Describe(JsonFields<InventoryWeaponData>& json);
    InventoryItem Migrate() const;

    std::string name;
    int currentTier = -1;
    int installedSlotIdx = -1;
    float hpFromNominal = 1;
    float dmgFromNominal = 1;
    float extraDmgFromNominal = 1;
    float realodFromNominal = 1;
    float critChanceFromNominal = 1;
    bool isNew = true;
    int fuzePointsN = 0;
    float rarityBonus = -1;
    int rarityHullTypeBonus = -1;
};

struct HullInventory {
    static void Describe(JsonFields<HullInventory>& json);
    std::vector<InventoryHullData> hullsList;
};

struct WeaponInventory {
    static void Describe(JsonFields<WeaponInventory>& json);
    std::vector<InventoryWeaponData> weaponList;
};

}  // namespace game
