/*
 * Translates JSON to and from the short form in which ships travel in a league answer, and makes
 * and applies the channel's keys. Both directions share one pass, Rewrite, which cuts the text
 * into tokens and looks up member names and bare values in the same tables.
 */
#include "game/online/backend_protocol.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/strings.h"
#include "game/online/crypt_lib.h"
#include "platform/crypto/crypto.h"

namespace game::backend {
namespace {

struct Abbreviation {
    std::string_view full, brief;
};

// The lookup is case-sensitive: "U" and "u" are different members, as are "J" and "j". Each short
// name has to stay unique, and both ends need the same pairs, or values would land in the wrong
// member.
constexpr Abbreviation kMemberNames[] = {
    {"DeviceId", "A"},
    {"NickName", "B"},
    {"ShipId", "C"},
    {"ShipActiveSlots", "D"},
    {"ShipHpFromNominal", "E"},
    {"InstalledItemsIds", "F"},
    {"InstalledItemTiers", "G"},
    {"ItemsDmg", "H"},
    {"ItemsExtraDmg", "I"},
    {"ItemsCritChance", "J"},
    {"ItemsHP", "K"},
    {"InstalledItemLevels", "L"},
    {"Mana", "M"},
    {"ShipLvl", "N"},
    {"Shield", "O"},
    {"HasHullAbility", "P"},
    {"Sub", "R"},
    {"RarityBonus", "U"},
    {"ShipTier", "j"},
    {"RarityCatTypeBonus", "u"},
    {"ItemsRarityBonus", "#"},
    {"ItemsTypeBonus", "%"},
};
constexpr Abbreviation kBooleans[] = {{"false", "¡"}, {"true", "¿"}};

constexpr std::string_view kSpace = " \t\r\n";
constexpr std::string_view kPunctuation = "{}[],:\" \t\r\n";

// A word without an entry passes unchanged, so names such as Lvl travel in full.
std::string_view Shorten(std::span<const Abbreviation> table, std::string_view word) {
    const auto found = std::ranges::find(table, word, &Abbreviation::full);
    return found == table.end() ? word : found->brief;
}

std::string_view Lengthen(std::span<const Abbreviation> table, std::string_view word) {
    const auto found = std::ranges::find(table, word, &Abbreviation::brief);
    return found == table.end() ? word : found->full;
}

/// The length of the quoted text, bare word or single mark that `json` begins with.
std::size_t TokenLength(std::string_view json) {
    // The clamp turns 0, for a mark at the very front, into 1, and "not found" into the whole
    // rest. So `12,` gives 2, `,12` gives 1 and `true` gives 4. The text must not be empty.
    if (json.front() != '"') return std::clamp<std::size_t>(json.find_first_of(kPunctuation), 1, json.size());
    // Steps over the character after a backslash, so an escaped quote doesn't end the text:
    // `"a\"b"` is read at 1, 2, 4 and 5, and gives 6.
    for (std::size_t i = 1; i < json.size(); i += json[i] == '\\' ? 2 : 1)
        if (json[i] == '"') return i + 1;
    // A text that is never closed takes all that is left, and Rewrite copies it unchanged.
    return json.size();
}

// A colon is what sets a member name apart from a text value.
bool BeginsWithColon(std::string_view json) {
    const auto next = json.find_first_not_of(kSpace);
    return next != std::string_view::npos && json[next] == ':';
}

/// Passes member names and bare values through the two functions. Text values stay as they are.
std::string Rewrite(std::string_view json, auto rewriteName, auto rewriteBareValue) {
    std::string result;
    while (!json.empty()) {
        const std::string_view token = json.substr(0, TokenLength(json));
        json.remove_prefix(token.size());
        // Lengthening `{"A":"A","P":¿}` gives `{"DeviceId":"A","HasHullAbility":true}`: the second
        // "A" has no colon after it and stays. A token with a colon after it was closed, so
        // cutting off both quotes is in range.
        if (token.front() == '"' && BeginsWithColon(json))
            result.append("\"").append(rewriteName(token.substr(1, token.size() - 2))).append("\"");
        else if (kPunctuation.find(token.front()) == std::string_view::npos)
            result += rewriteBareValue(token);
        else
            result += token;
    }
    return result;
}

std::string_view LengthenBareValue(std::string_view word) {
    word = Lengthen(kBooleans, word);
    const auto number = engine::ParseNumber<double>(word);
    // Runs on the lengthened word, so the short booleans pass. The finite check is for words like
    // NaN that may parse as a number but that JSON cannot hold.
    const bool isJson = word == "true" || word == "false" || word == "null" || (number && std::isfinite(*number));
    return isJson ? word : "{}";
}

}  // namespace

// Hex doubles the length: 16 bytes give 32 characters and 8 give 16, just the sizes CryptLib uses,
// so nothing is cut or filled.
ChannelKeys ChannelKeys::Random() {
    return {platform::ToHex(platform::SecureRandomBytes(16)), platform::ToHex(platform::SecureRandomBytes(8))};
}

std::string ChannelKeys::Encrypt(std::string_view plain) const { return CryptLib::encrypt(plain, key, iv); }

std::optional<std::string> ChannelKeys::Decrypt(std::string_view encrypted) const {
    return CryptLib::decrypt(encrypted, key, iv);
}

std::string ShortenShips(std::string_view json) {
    return Rewrite(
        json, [](std::string_view name) { return Shorten(kMemberNames, name); },
        [](std::string_view value) { return Shorten(kBooleans, value); });
}

std::string ReconstructJSONAnsw(std::string_view answer) {
    const auto lengthenName = [](std::string_view name) { return Lengthen(kMemberNames, name); };
    return Rewrite(answer, lengthenName, LengthenBareValue);
}

}  // namespace game::backend
