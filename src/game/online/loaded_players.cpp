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

std::optional<ShipSetupData> ReadShip(std::string_view json) {
    try {
        const JsonNode record = JsonNode::Parse(json);
        ShipSetupData ship;
        ReadJson(record, ship);
        if (IsComplete(record) && CanBeFielded(ship)) return ship;
        return std::nullopt;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// The texts of the items of the array that `json` is, found without reading them, so that whatever is wrong within one
/// item (a text that is not UTF-8, say) spoils that item alone. Nothing unless `json` is one whole array.
std::optional<std::vector<std::string_view>> ArrayItems(std::string_view json) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = json.find_first_not_of(kSpace);
    const auto last = json.find_last_not_of(kSpace);
    if (first == std::string_view::npos || json[first] != '[' || json[last] != ']') return std::nullopt;
    const std::string_view inside = json.substr(first + 1, last - first - 1);
    if (inside.find_first_not_of(kSpace) == std::string_view::npos) return std::vector<std::string_view>();

    std::vector<std::string_view> items;
    std::size_t itemStart = 0;
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        const char c = inside[i];
        if (inText) {
            if (c == '\\') ++i;
            inText = c != '"';
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}') && --depth < 0) {
            return std::nullopt;
        } else if (c == ',' && depth == 0) {
            items.push_back(inside.substr(itemStart, i - itemStart));
            itemStart = i + 1;
        }
    }
    if (inText || depth != 0) return std::nullopt;
    items.push_back(inside.substr(itemStart));
    return items;
}

}  // namespace

void LoadedPlayers::Describe(JsonFields<LoadedPlayers>& json) { json.Field("players", &LoadedPlayers::players); }

std::optional<LoadedPlayers> LoadedPlayers::FromAnswer(std::string_view answer) {
    const std::string json = backend::ReconstructJSONAnsw(answer);
    const auto records = ArrayItems(json);
    if (!records) return std::nullopt;

    LoadedPlayers table;
    for (const std::string_view record : *records)
        if (auto ship = ReadShip(record)) table.players.push_back(std::move(*ship));
    return table;
}

void LoadedPlayers::FillWithBots(int league) {
    const int opponents = Constants::PlacesInLeague(league) - 1;
    if (std::ssize(players) >= opponents) return players.resize(opponents);
    while (std::ssize(players) < opponents) players.push_back(GeneratePlayer(league));
    SortPlayers();
}

void LoadedPlayers::SortPlayers() { std::ranges::stable_sort(players, std::greater(), &ShipSetupData::Strenth); }

}  // namespace game
