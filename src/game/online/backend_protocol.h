#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the game and its backend agree on.
namespace game::backend {

/// This build's number, sent with every request.
constexpr int kVersion = 124;

struct Endpoint {
    std::string_view path;
    int timeoutSeconds;
};

constexpr Endpoint kServerTime{"/getServerTimeProd", 5};
constexpr Endpoint kLeague{"/IV2_GetLeague", 12};
constexpr Endpoint kFightResult{"/IV2_StoreFightResult", 20};

/// The form field that carries a request's encrypted JSON.
constexpr std::string_view kParamsField = "params";

/// The backend's encrypted word that it has filed a fight result.
constexpr std::string_view kFightResultFiled = "ok";

// The two refusals, which travel unencrypted.
constexpr std::string_view kInvalidRequest = "invalid request";
constexpr std::string_view kVersionNotSupported = "ver isnt supported";

/// Encrypts requests and answers alike.
struct ChannelKeys {
    static ChannelKeys Random();

    std::string Encrypt(std::string_view plain) const;
    std::optional<std::string> Decrypt(std::string_view encrypted) const;

    std::string key;
    std::string iv;
};

/// A JSON text of ship records as it travels in a league answer: short member names and one-character booleans.
std::string ShortenShips(std::string_view json);
/// A league answer with the full member names and JSON's own booleans. A number that JSON cannot hold, such as NaN,
/// becomes `{}`: it fits no field, and so spoils one ship instead of the whole answer.
std::string ReconstructJSONAnsw(std::string_view answer);

}  // namespace game::backend
