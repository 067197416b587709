/*
 * Keeps the player's hulls, cats, gadgets and lootboxes in static lists and moves them between
 * memory and the key-value store as JSON. Loading has a fixed order: the catalogue first, because
 * item checks and drops look ids up in it, then the item lists, then the boxes. Items that do not
 * fit are dropped from the lists, and their text is set aside before the repaired lists overwrite
 * it. RefreshLootboxes changes memory without saving.
 */
#include "game/state/inventory_script.h"

#include <algorithm>
#include <ranges>

#include "game/state/json.h"
#include "game/state/local_data.h"
#include "game/state/old_inventory.h"
#include "platform/store/key_value_store.h"

namespace game {
namespace {

using platform::KeyValueStore;

constexpr const char* kHullsKey = "inventory_hull";
constexpr const char* kCatsKey = "inventory_cat";
constexpr const char* kLootboxesKey = "lootboxes_inventory";
constexpr const char* kOldHullsKey = "hulls_inventory";
constexpr const char* kOldCatsKey = "weapon_inventory";

/// The default record when the key is absent, or its text is damaged and has been set aside.
template <class Record>
Record LoadRecord(const char* key) {
    KeyValueStore& store = KeyValueStore::Get();
    std::optional<Record> record = FromJson<Record>(store.GetText(key));
    if (!record) store.SetAside(key);
    return std::move(record).value_or(Record());
}

template <class Record>
void SaveRecord(const char* key, const Record& record) {
    KeyValueStore::Get().SetText(key, ToJson(record));
}

/// True if any item had to go.
bool RemoveMisfits(std::vector<InventoryItem>& items, bool (*fits)(const InventoryItem&)) {
    return std::erase_if(items, [fits](const InventoryItem& item) { return !fits(item); }) > 0;
}

ItemsInventory LoadItems(const char* key, bool (*fits)(const InventoryItem&)) {
    auto inventory = LoadRecord<ItemsInventory>(key);
    // The stored text still holds the items just removed from memory. It has to be set aside here,
    // since LoadInventory ends by writing the shorter list under the same key.
    if (RemoveMisfits(inventory.itemsList, fits)) KeyValueStore::Get().SetAside(key);
    return inventory;
}

template <class Old>
void MigrateList(const char* oldKey, const std::vector<Old>& oldItems, ItemsInventory& inventory) {
    for (const Old& old : oldItems) {
        const InventoryItem item = old.Migrate();
        if (item.IsValid())
            inventory.itemsList.push_back(item);
        else
            KeyValueStore::Get().SetAside(oldKey);
    }
    // With the old cats key gone, LoadInventory finds nothing to migrate next time, so the same
    // items are not appended twice.
    KeyValueStore::Get().Delete(oldKey);
}

void Sort(ItemsInventory& inventory) {
    // Being stable, the sort leaves copies with the same id and tier in their old order, and a
    // newly added item lands behind its equals.
    std::ranges::stable_sort(inventory.itemsList,
                             [](const auto& x, const auto& y) { return InventoryScript::CompareItems(x, y) < 0; });
}

bool IsSelected(const InventoryItem& hull) { return hull.hullData.selected; }

/// After the ship's own hull was lost: another takes its place, and items leave the slots that it lacks.
void ReplaceLostHull(std::vector<InventoryItem>& hulls, std::vector<InventoryItem>& cats) {
    if (std::ranges::any_of(hulls, IsSelected)) return;
    if (hulls.empty()) hulls.push_back(InventoryScript::DropFirstHull());
    HullData& hull = hulls.front().hullData;
    hull.selected = true;
    for (InventoryItem& cat : cats) {
        int& slot = cat.catData.installedSlotIdx;
        // The slot can serve as an index because LoadItems has already dropped items whose slot is
        // out of range. After DropFirstHull only slot 0 is active, so a cat in slot 0 stays and
        // one in slot 1 gets -1.
        if (slot >= 0 && !hull.activeSlots[slot]) slot = -1;
    }
}

}  // namespace

void ItemsInventory::Describe(JsonFields<ItemsInventory>& json) { json.Field("itemsList", &ItemsInventory::itemsList); }

void InventoryScript::Init() {
    LoadUpgradeData();
    LoadInventory();
    LoadLootboxes();
    if (!LocalData::PlayerShipSetup->IsValid()) {
        KeyValueStore::Get().SetAside(LocalData::PlayerShipSetup.Key());
        LocalData::PlayerShipSetup.Forget();
    }
}

void InventoryScript::LoadInventory() {
    hullsInventory = LoadItems(kHullsKey, FitsHullList);
    catsInventory = LoadItems(kCatsKey, FitsCatList);
    ReplaceLostHull(hullsInventory.itemsList, catsInventory.itemsList);
    if (KeyValueStore::Get().Has(kOldCatsKey)) MigrateInventory();
    SortInventory();
    SaveInventory();
}

void InventoryScript::MigrateInventory() {
    std::vector<InventoryItem>& hulls = hullsInventory.itemsList;
    // An index rather than an iterator, since the migration's push_back may reallocate the list.
    // With 1 hull before and 3 migrated, the old ship is sought at positions 1 to 3, and only
    // position 0 can be deselected.
    const auto firstMigrated = std::ssize(hulls);
    MigrateList(kOldHullsKey, LoadRecord<HullInventory>(kOldHullsKey).hullsList, hullsInventory);
    // The player sails on in the old ship, not in the starting hull that has just been dropped beside it.
    if (std::any_of(hulls.begin() + firstMigrated, hulls.end(), IsSelected))
        for (InventoryItem& hull : hulls | std::views::take(firstMigrated)) hull.hullData.selected = false;
    MigrateList(kOldCatsKey, LoadRecord<WeaponInventory>(kOldCatsKey).weaponList, catsInventory);
}

void InventoryScript::SaveInventory() {
    SaveRecord(kHullsKey, hullsInventory);
    SaveRecord(kCatsKey, catsInventory);
}

void InventoryScript::AddToInventory(InventoryItem item) {
    item.isNew = true;
    ItemsInventory& inventory = item.IsHull() ? hullsInventory : catsInventory;
    inventory.itemsList.push_back(item);
    Sort(inventory);
    SaveRecord(item.IsHull() ? kHullsKey : kCatsKey, inventory);
    if (item.IsGadget() && !LocalData::ItemInfoTutorComplete) LocalData::CanShowItemInfoTutor = true;
}

int InventoryScript::CompareItems(const InventoryItem& x, const InventoryItem& y) {
    // The id outweighs the tier: id 4 at tier 0 follows id 3 at tier 9. Gadget ids start above all
    // cat ids, which is what puts cats before gadgets in their shared list.
    return x.GetId() != y.GetId() ? x.GetId() - y.GetId() : x.tier - y.tier;
}

void InventoryScript::SortInventory() {
    Sort(hullsInventory);
    Sort(catsInventory);
}

void InventoryScript::LoadLootboxes() {
    lootboxesInventory = LoadRecord<LootboxesInventory>(kLootboxesKey);
    auto& slots = lootboxesInventory.lootboxesList;
    if (std::ranges::all_of(slots, &Lootbox::IsValid)) return;

    KeyValueStore::Get().SetAside(kLootboxesKey);
    // A box may lose some items and still pass the second check. One that fails is reset in place,
    // not erased, so the other boxes keep the slot indexes by which they are addressed.
    for (Lootbox& box : slots) {
        RemoveMisfits(box.items, [](const InventoryItem& item) { return item.IsValid(); });
        if (!box.IsValid()) box = {};
    }
    SaveLootboxes();
}

void InventoryScript::SaveLootboxes() { SaveRecord(kLootboxesKey, lootboxesInventory); }

void InventoryScript::RefreshLootboxes(bool onTimeSync, DateTime serverTime) {
    const int slot = lootboxesInventory.GetOpeningSlotIdx();
    if (slot < 0) return;
    Lootbox& box = lootboxesInventory.lootboxesList[slot];
    const int secondsLeft = box.SecondsLeftAt(serverTime);
    const bool opensNow = secondsLeft <= 0 && !onTimeSync && mustShowLootboxOpenByIdx < 0;
    if (opensNow) mustShowLootboxOpenByIdx = slot;
    // Zero is written only together with mustShowLootboxOpenByIdx. With 30 seconds left the box
    // gets 30; at 0 or below it gets 1 if this is a time sync or another box is already waiting to
    // be shown.
    box.secLeftToOpen = opensNow ? 0 : std::max(1, secondsLeft);
}

}  // namespace game
