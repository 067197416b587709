#pragma once

#include <string>
#include <vector>

#include "game/state/date_time.h"
#include "game/state/inventory_item.h"

namespace game {

/// A box of prizes. The default is an empty harbor slot.
struct Lootbox {
    static void Describe(JsonFields<Lootbox>& json);
    static Lootbox DefaultValue() { return {}; }
    bool operator==(const Lootbox&) const = default;

    bool IsEmpty() const { return secToOpen == 0; }
    bool IsOpening() const { return !openingStartTime.empty(); }
    /// Of a box that is opening: zero or less once it is ready.
    int SecondsLeftAt(DateTime serverTime) const;
    /// Its level, start time and fixed items all make sense.
    bool IsValid() const;

    /// Rolled when the box is opened.
    int randItemsCount = 0;
    /// Granted on top of the random ones.
    std::vector<InventoryItem> items;
    /// A packed server time; empty until the timer is started.
    std::string openingStartTime;
    int secToOpen = 0;
    /// Worked out from the server's clock; stale until then.
    int secLeftToOpen = 0;
    /// The title, or its text key.
    std::string name;
    /// Coins.
    int piastres = 0;
    int ruby = 0;
    int mana = 0;
    int battery = 0;
    int imgIdx = LootboxImage::kRegular;
    /// The league whose tiers the random items have.
    int leagueNum = 1;
    int lvl = 0;
};

}  // namespace game
