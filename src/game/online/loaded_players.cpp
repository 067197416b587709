#include "game/online/loaded_players.h"

#include <algorithm>

#include "game/online/backend_protocol.h"
#include "game/online/opponents.h"
#include "game/state/constants.h"
#include "game/state/json.h"

namespace game {
namespace {

/// The record reader is lenient: it would read what is missing as zero, and pad or cut a list.
bool IsComplete(const JsonNode& record) {
    constexpr const char* kHullMembers[] = {"ShipId", "ShipTier", "ShipLvl", "ShipHpFromNominal", "RarityBonus"};
    constexpr const char* kSlotMembers[] = {
        "ShipActiveSlots", "InstalledItemsIds", "InstalledItemTiers", "InstalledItemLevels", "ItemsDmg",
        "ItemsHP",         "ItemsExtraDmg",     "ItemsCritChance",    "ItemsRarityBonus",    "ItemsTypeBonus"};

    const auto isPresent = [&](const char* name) { return !record.Member(name).IsMissing(); };
    const auto fillsEverySlot = [&](const char* name) {
        const std::vector<JsonNode> items = record.Member(name).Items();
        return items.size() == kShipSlotCount && std::ranges::none_of(items, &JsonNode::IsMissing);
    };
    return std::ranges::all_of(kHullMembers, isPresent) && std::ranges::all_of(kSlotMembers, fillsEverySlot);
}

bool CanBeFielded(const ShipSetupData& ship) {
    // The captain and the shield are in the catalogue too, but never in a slot.
    const auto fitsASlot = [](int id) { return id != ItemId::kCaptain && id != ItemId::kShield; };
    // The table screens take a negative ID for a reward row.
    return ship.ID >= 0 && ship.IsValid() && std::ranges::all_of(ship.InstalledItemsIds, fitsASlot);
}

std::optional<ShipSetupData> ReadShip(const JsonNode& record) {
    try {
        ShipSetupData ship;
        ReadJson(record, ship);
        if (IsComplete(record) && CanBeFielded(ship)) return ship;
        return std::nullopt;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

void LoadedPlayers::Describe(JsonFields<LoadedPlayers>& json) { json.Field("players", &LoadedPlayers::players); }

std::optional<LoadedPlayers> LoadedPlayers::FromAnswer(std::string_view answer) {
    try {
        const JsonNode records = JsonNode::Parse(backend::ReconstructJSONAnsw(answer)).Member("players");
        if (records.IsMissing()) return std::nullopt;

        LoadedPlayers table;
        for (const JsonNode& record : records.Items())
            if (auto ship = ReadShip(record)) table.players.push_back(std::move(*ship));
        return table;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

void LoadedPlayers::FillWithBots(int league) {
    const int opponents = Constants::PlacesInLeague(league) - 1;
    if (std::ssize(players) >= opponents) return players.resize(opponents);
    while (std::ssize(players) < opponents) players.push_back(GeneratePlayer(league));
    SortPlayers();
}

void LoadedPlayers::SortPlayers() { std::ranges::stable_sort(players, std::greater(), &ShipSetupData::Strenth); }

}  // namespace game
