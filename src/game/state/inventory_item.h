#pragma once

#include <array>
#include <string>

#include "game/state/ids.h"
#include "game/state/json_fwd.h"

namespace game {

/// One value for each weapon slot of a ship.
template <class T>
using PerSlot = std::array<T, kShipSlotCount>;

struct HullData {
    static void Describe(JsonFields<HullData>& json);
    static HullData DefaultValue() { return {}; }
    bool operator==(const HullData&) const = default;

    int id = ItemId::kNone;
    PerSlot<bool> activeSlots{};
    /// This is the hull of the player's ship.
    bool selected = false;
    bool shield = false;
    bool hasAbility = false;
};

/// The part of an item that makes it a cat or a gadget.
struct CatData {
    static void Describe(JsonFields<CatData>& json);
    static CatData DefaultValue() { return {}; }
    bool operator==(const CatData&) const = default;

    int id = ItemId::kNone;
    /// -1 while the item is not on the ship.
    int installedSlotIdx = -1;
    /// For a gadget, scales its pigs' damage.
    float dmgFromNominal = 1;
    /// For a gadget, scales its pigs' HP.
    float extraDmgFromNominal = 1;
    float critChanceFromNominal = 1;
};

/// A hull, cat or gadget: a catalogue id and the roll that made this copy unique. The default is the empty item.
struct InventoryItem {
    static void Describe(JsonFields<InventoryItem>& json);
    static InventoryItem DefaultValue() { return {}; }
    bool operator==(const InventoryItem&) const = default;

    int GetId() const { return IsHull() ? hullData.id : catData.id; }
    bool IsEmpty() const { return GetId() < 0; }
    bool IsHull() const { return hullData.id >= 0; }
    bool IsCat() const { return !IsHull() && !IsEmpty() && !IsGadget(); }
    bool IsGadget() const { return !IsHull() && catData.id >= ItemId::kFirstGadget; }
    bool IsPigGenerator() const;
    bool IsRare() const { return rarityBonus > 1; }
    /// The rarity bonus if this item is rare and favours that catalogue type, else 1.
    float GetBonusFor(int itemType) const { return IsRare() && rarityType == itemType ? rarityBonus : 1; }
    /// -1 for a cat or gadget.
    int GetActiveSlotsCount() const;

    /// The catalogue has this id, and tier, level and slot are in range. Everything below requires it.
    bool IsValid() const;

    /// The stem of the item's template names and text keys.
    const std::string& GetName() const;
    int GetItemType() const;

    /// A stat that the item's kind lacks is 0.
    int GetHP() const;
    int GetDmg() const;
    int GetExtraDmg() const;
    float GetCritChance() const;                // percent
    float GetGadgetActivationDuration() const;  // seconds
    int GetPigDmg() const;
    int GetPigHp() const;
    float GetReload() const;  // seconds

    int tier = -1;
    int lvl = 0;
    float hpFromNominal = 1;
    bool isNew = true;
    /// Gathered toward the next level.
    int fuzePoints = 0;
    /// 1.05 to 1.25 for a rare item.
    float rarityBonus = -1;
    /// A rare hull favours a type of cat or gadget; a rare cat or gadget favours a type of hull.
    int rarityType = ItemType::kNone;
    HullData hullData;
    CatData catData;
};

}  // namespace game
