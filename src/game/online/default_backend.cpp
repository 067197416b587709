/*
 * Answers the requests for the time, for a league's rivals and for filing a fight result, all
 * within the game's own process. Handle checks the path, decrypts and parses the form field, and
 * checks the version before it turns to Ships, which holds the ships in memory and writes them to
 * a file on each change. Input that can't be read ends in a refusal instead of an exception,
 * because parsing is told not to throw.
 */
#include "game/online/default_backend.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

#include "game/state/constants.h"
#include "game/state/date_time.h"
#include "platform/files/files.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kMinimumVersion = backend::kVersion;
constexpr int kHttpServerError = 500;

platform::HttpResponse Answer(std::string_view text) { return {platform::kHttpOk, std::string(text)}; }

// A value that is no object, such as the result of a failed parse, contains nothing and gives
// false. The check for presence must come first, since reading an absent member of a const object
// is undefined.
bool Has(const Json& object, const char* member, bool (Json::*isOfKind)() const) {
    return object.contains(member) && (object[member].*isOfKind)();
}

/// Has what the backend files and ranks a ship by. The rest is the receiving game's to judge.
bool IsShip(const Json& ship) {
    return Has(ship, "DeviceId", &Json::is_string) && Has(ship, "Lvl", &Json::is_number_unsigned) &&
           Has(ship, "Strenth", &Json::is_number_unsigned);
}

// The kind is checked before the range, so the comparisons only see whole numbers, and RivalsOf
// only gets leagues from 1 to kMaxLeague.
bool IsLeagueRequest(const Json& params) {
    return Has(params, "deviceId", &Json::is_string) && Has(params, "league", &Json::is_number_unsigned) &&
           params["league"] >= 1 && params["league"] <= kMaxLeague;
}

// The time and the lowest version still served, with a bar between them, so the text ends in
// "|124" while kVersion is 124.
std::string TimeAnswer() { return fmt::format("{}|{}", DateTime::UtcNow().ToIso(), kMinimumVersion); }

}  // namespace

class DefaultBackend::Ships {
public:
    explicit Ships(std::filesystem::path path) : file(std::move(path)) {
        // A missing or broken file parses to a value that IsShip turns down, so the list starts
        // empty. Single entries that are no ships are left out.
        for (const Json& ship : Json::parse(platform::ReadFile(file).value_or(""), nullptr, false))
            if (IsShip(ship)) ships.push_back(ship);
    }

    // Keeps one ship per device, the latest, at the end of the list. The result tells whether the
    // file was written; the ship is in memory either way.
    bool Store(const Json& ship) {
        std::erase_if(ships, [&](const Json& other) { return other["DeviceId"] == ship["DeviceId"]; });
        ships.push_back(ship);
        return platform::ReplaceFile(file, Json(ships).dump());
    }

    /// Strongest first, and no more than the league has room for.
    Json RivalsOf(const Json& deviceId, int league) const {
        std::vector<Json> rivals;
        for (const Json& ship : ships)
            if (ship["Lvl"] == league && ship["DeviceId"] != deviceId) rivals.push_back(ship);
        // Ships of equal strength keep the order in which they were last filed.
        std::ranges::stable_sort(rivals, [](const Json& a, const Json& b) { return a["Strenth"] > b["Strenth"]; });
        // One place is left for the player who asks: with 20 places, 30 rivals are cut to 19,
        // while 5 stay 5.
        rivals.resize(std::min<std::size_t>(rivals.size(), Constants::PlacesInLeague(league) - 1));
        return rivals;
    }

private:
    std::filesystem::path file;
    std::vector<Json> ships;
};

DefaultBackend::DefaultBackend(backend::ChannelKeys keys, std::filesystem::path shipsFile)
    : keys(std::move(keys)), ships(std::make_unique<Ships>(std::move(shipsFile))) {}

// Defined here because the unique_ptr needs the complete Ships to delete it, and the header only
// declares that class.
DefaultBackend::~DefaultBackend() = default;

platform::HttpResponse DefaultBackend::Handle(const platform::HttpRequest& request) {
    const std::string_view path = platform::UrlPath(request.url);
    if (path != backend::kServerTime.path && path != backend::kLeague.path && path != backend::kFightResult.path)
        return {platform::kHttpNotFound};

    const std::string field = platform::FormField(request.body, backend::kParamsField).value_or("");
    // A missing field, a failed decryption and broken JSON all end up as a value without "ver",
    // which the next check refuses.
    const Json params = Json::parse(keys.Decrypt(field).value_or(""), nullptr, /*allow_exceptions=*/false);
    if (request.method != "POST" || !Has(params, "ver", &Json::is_number_integer))
        return Answer(backend::kInvalidRequest);

    // Even a build that is too old gets the time: the answer is how it finds out.
    if (path == backend::kServerTime.path) return Answer(keys.Encrypt(TimeAnswer()));
    if (params["ver"] < kMinimumVersion) return Answer(backend::kVersionNotSupported);

    // A league request that fails its check falls through to the refusal at the end, as does a
    // fight result without a proper ship.
    if (path == backend::kLeague.path && IsLeagueRequest(params)) {
        const Json rivals = ships->RivalsOf(params["deviceId"], params["league"]);
        return Answer(keys.Encrypt(backend::ShortenShips(rivals.dump())));
    }
    if (path == backend::kFightResult.path && params.contains("userData") && IsShip(params["userData"]))
        return ships->Store(params["userData"]) ? Answer(keys.Encrypt(backend::kFightResultFiled))
                                                : platform::HttpResponse{kHttpServerError};
    return Answer(backend::kInvalidRequest);
}

}  // namespace game
