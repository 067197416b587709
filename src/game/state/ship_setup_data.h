#pragma once

#include <string>

#include "game/state/inventory_item.h"

namespace game {

/// One ship as fitted, flattened for the save and the backend. The slots hold multipliers, not finished stats.
struct ShipSetupData {
    static void Describe(JsonFields<ShipSetupData>& json);
    static ShipSetupData DefaultValue() { return {}; }
    bool operator==(const ShipSetupData&) const = default;

    /// The nickname, then the prestige icon and count if there is any.
    std::string GetNicknameString() const;

    InventoryItem GetHull() const;
    /// The empty item for an empty slot.
    InventoryItem GetItemInSlot(int idx) const;
    InventoryItem GetShield() const;
    /// The inverses of `GetHull` and `GetItemInSlot`. The empty item clears a slot.
    void SetHull(const InventoryItem& hull);
    void SetItemInSlot(int idx, const InventoryItem& item);

    /// The catalogue can serve the hull and every installed item. Check it on any record from outside.
    bool IsValid() const;
    /// Hull HP added by rare items that favour this type of hull.
    int GetHullBonusHp() const;
    /// Hull HP times damage per second, counting the captain of the player's own league.
    unsigned CalculateStrength() const;

    int ID = 0;
    std::string DeviceId;
    std::string NickName;
    unsigned Strenth = 0;
    /// The owner's league.
    int Lvl = 1;
    int ShipId = 0;
    int ShipTier = 0;
    int ShipLvl = 0;
    float ShipHpFromNominal = 1;
    PerSlot<bool> ShipActiveSlots{};
    int RarityCatTypeBonus = ItemType::kNone;
    float RarityBonus = -1;
    bool Shield = false;
    bool HasHullAbility = false;
    PerSlot<int> InstalledItemsIds{-1, -1, -1, -1};
    PerSlot<int> InstalledItemTiers{-1, -1, -1, -1};
    PerSlot<int> InstalledItemLevels{-1, -1, -1, -1};
    PerSlot<float> ItemsDmg{};
    PerSlot<float> ItemsHP{};
    PerSlot<float> ItemsExtraDmg{};
    PerSlot<float> ItemsCritChance{};
    PerSlot<float> ItemsRarityBonus{-1, -1, -1, -1};
    PerSlot<int> ItemsTypeBonus{-1, -1, -1, -1};
    int Mana = 0;
    /// The captain wears the rare look.
    bool Sub = false;
    int Prestige = 0;
};

}  // namespace game
