#pragma once

#include <vector>

#include "game/state/catalogue.h"
#include "game/state/inventory_item.h"
#include "game/state/lootboxes_inventory.h"
#include "game/state/upgrade_data.h"

namespace game {

struct ItemsInventory {
    static void Describe(JsonFields<ItemsInventory>& json);
    std::vector<InventoryItem> itemsList;
};

/// The item catalogue, the player's items and lootboxes, and the rolls that make new items.
/// Whoever changes a list or a slot in place saves it.
class InventoryScript {
public:
    /// As a tier, id or slot count: let the roll choose.
    static constexpr int kAny = -1;

    /// Loads the catalogue, the items and the lootboxes. Afterwards the player has a hull, and the catalogue can serve
    /// every item in the lists, the boxes and the saved ship: what it cannot is set aside in the store.
    static void Init();

    // The catalogue
    static void LoadUpgradeData();
    static int GetItemQuality(int tier);
    static int GetItemQuality(const InventoryItem& item) { return GetItemQuality(item.tier); }
    static int GetItemAvailibleFrom(int id);

    // The player's items
    static void LoadInventory();
    static void SaveInventory();
    /// Marks the item new, sorts it into its list and saves that list.
    static void AddToInventory(InventoryItem item);
    /// By id, then by tier. Negative when `x` comes first.
    static int CompareItems(const InventoryItem& x, const InventoryItem& y);
    static void SortInventory();
    static bool FitsHullList(const InventoryItem& item) { return item.IsHull() && item.IsValid(); }
    static bool FitsCatList(const InventoryItem& item) { return !item.IsHull() && item.IsValid(); }

    // Lootboxes
    static void LoadLootboxes();
    static void SaveLootboxes();
    /// Sets `secLeftToOpen` of the box that is opening. Call it only while the server's clock is synced and not being
    /// asked for. Unless `onTimeSync`, a box that is ready becomes `mustShowLootboxOpenByIdx`; otherwise it keeps one
    /// second for the harbor's timer to run out.
    static void RefreshLootboxes(bool onTimeSync, DateTime serverTime);

    // Rolls. They add nothing to the inventory. Items of later leagues drop only when no other matches, and an id that
    // never drops gives way to any item of its kind.
    static InventoryItem DropHull(int tier, int id, int slotsCount, bool rare);
    static InventoryItem DropCat(int tier, int catId, bool rare);
    static InventoryItem DropGadget(int tier, int gadgetId, bool rare);
    static InventoryItem DropFirstHull();
    /// The captain, who grows with the player's league.
    static InventoryItem GetCap();

    inline static Catalogue<HullUpgradeData> hullsData;
    inline static Catalogue<WeaponUpgradeData> catsData;
    inline static Catalogue<GadgetUpgradeData> gadgetsData;

    inline static ItemsInventory hullsInventory;
    /// Cats, then gadgets.
    inline static ItemsInventory catsInventory;
    inline static LootboxesInventory lootboxesInventory;
    /// The slot whose box the main menu is to open next, or -1.
    inline static int mustShowLootboxOpenByIdx = -1;

private:
    static void MigrateInventory();
};

}  // namespace game
