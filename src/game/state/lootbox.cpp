/*
 * Ties a lootbox to its JSON names, works out its remaining time and checks one that was read.
 */
#include "game/state/lootbox.h"

#include <algorithm>

#include "game/state/json.h"

namespace game {

void Lootbox::Describe(JsonFields<Lootbox>& json) {
    json.Field("randItemsCount", &Lootbox::randItemsCount);
    json.Field("items", &Lootbox::items);
    json.Field("openingStartTime", &Lootbox::openingStartTime);
    json.Field("secToOpen", &Lootbox::secToOpen);
    json.Field("secLeftToOpen", &Lootbox::secLeftToOpen);
    json.Field("name", &Lootbox::name);
    json.Field("piastres", &Lootbox::piastres);
    json.Field("ruby", &Lootbox::ruby);
    json.Field("mana", &Lootbox::mana);
    json.Field("battery", &Lootbox::battery);
    json.Field("imgIdx", &Lootbox::imgIdx);
    json.Field("leagueNum", &Lootbox::leagueNum);
    json.Field("lvl", &Lootbox::lvl);
}

// A start time that cannot be unpacked counts as now, which leaves the full wait. With secToOpen
// 3600 and a start 600 seconds ago the result is 3000.
int Lootbox::SecondsLeftAt(DateTime serverTime) const {
    return secToOpen - (serverTime - DateTime::Unpack(openingStartTime).value_or(serverTime)).WholeSeconds();
}

// The start time is unpacked only for a box that is opening, so an empty slot passes.
bool Lootbox::IsValid() const {
    return lvl >= 0 && lvl <= kMaxLootboxLevel && (!IsOpening() || DateTime::Unpack(openingStartTime)) &&
           std::ranges::all_of(items, &InventoryItem::IsValid);
}

}  // namespace game
