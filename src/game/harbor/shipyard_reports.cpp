/*
 * Passes installs, sales and fuses on to the analytics, and sales and fuses to the missions as
 * well. Most events go through SendWithLeague, which attaches the player's league, and mission
 * names are put together from a deed and a kind of item. The FirstNonMotiv flags let the events
 * for a first time through.
 */
#include "game/harbor/shipyard_reports.h"

#include <fmt/core.h>

#include "game/online/analytics_events_handler.h"
#include "game/rewards/missions_controller_script.h"
#include "game/state/local_data.h"

namespace game {
namespace {

using Analytics = AnalyticsEventsHandler;

void SendWithLeague(const std::string& event, const std::string& key, const std::string& value) {
    Analytics::DesignEvent(event, key, value, LocalData::AvatarLvl, true, true);
}

/// Empty for the gadgets that no mission asks for.
std::string_view MissionKind(const InventoryItem& item) {
    if (item.IsHull()) return "Hull";
    if (item.IsCat()) return "Cat";
    if (item.GetItemType() == ItemType::kBandolier) return "Bandolier";
    return item.GetItemType() == ItemType::kPigGenerator ? "Generator" : "";
}

// The name is built from its parts, so "Sell" and "Cat" advance "Mission_Sell_Cat". An empty kind
// is dropped before it can form a name without an ending.
void BumpMission(std::string_view deed, std::string_view kind) {
    if (kind.empty()) return;
    MissionsControllerScript::IncrementMissionProgressIfActive(fmt::format("Mission_{}_{}", deed, kind), 1);
}

}  // namespace

void ReportInstall() {
    SendWithLeague("NonMotivated", "ItemInstall", "Install");
    // The event for the first install goes out in addition to the plain one, not in its place.
    if (LocalData::FirstNonMotivItemInstall.RaiseOnce()) SendWithLeague("NonMotivated", "ItemInstall", "FirstInstall");
}

void ReportSale(const InventoryItem& item, int price) {
    Analytics::TrackCurrencyReceive("Piastre", price, "Sell", item.GetName());
    BumpMission("Sell", MissionKind(item));
    SendWithLeague("NonMotivated", "ItemSell", "Sell");
    if (LocalData::FirstNonMotivSell.RaiseOnce()) SendWithLeague("NonMotivated", "ItemSell", "FirstSell");
}

void ReportFuse(const InventoryItem& material, int price) {
    Analytics::TrackCurrencySpent("Piastre", price, "Fuse", material.GetName());
    // A hull counts twice, for "Mission_Fuse_Hull_Tutorial" here and for "Mission_Fuse_Hull"
    // below.
    if (material.IsHull()) BumpMission("Fuse", "Hull_Tutorial");
    BumpMission("Fuse", MissionKind(material));
}

void ReportUnguidedFuse() {
    if (LocalData::FirstNonMotivFuse.RaiseOnce()) {
        Analytics::DesignEventGA("Progress:Fuse:FuseFirstNonMotivated");
        SendWithLeague("NonMotivated", "ItemFuse", "FirstFuse");
        SendWithLeague("ItemFuse", "IsFirst", "true");
    }
    // Counts the first unguided fuse too, as this stands outside the check above.
    LocalData::FuseCount += 1;
    SendWithLeague("NonMotivated", "ItemFuse", "Fuse");
    SendWithLeague("ItemFuse", "IsFirst", "false");
}

}  // namespace game
