#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "game/state/json_node.h"
#include "game/state/lootbox.h"
#include "game/state/old_inventory.h"

namespace game {

/// The cloud snapshot: the saved state as one JSON object. Its member names and their order are a transmitted format.
class SaveSerizeStruct {
public:
    /// Raised once a snapshot has replaced the saved state, for those who act on a setting, such as the music.
    inline static engine::Event<> OnRestored;

    /// The snapshot of the state as it is now.
    static SaveSerizeStruct DefaultValue();
    std::string Write();

    /// Checks the whole text and changes nothing. Throws `JsonError` with the first thing that is wrong.
    void Read(std::string_view text);
    /// Writes what was read into the saved state.
    void Apply();

private:
    template <class Visit>
    void ForEachField(Visit field);
    void AdoptOldItems();
    void CheckItems() const;

    std::vector<InventoryHullData> oldHulls;
    std::vector<InventoryWeaponData> oldCats;
    std::vector<InventoryItem> hulls;
    std::vector<InventoryItem> cats;
    std::vector<Lootbox> lootboxes;
    std::vector<std::function<void()>> pendingWrites;
};

}  // namespace game
