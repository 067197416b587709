/*
 * Rewrites packed text as plain JSON in one pass from left to right. `ExpandSnapshotShorthand`
 * cuts a token off the front with `FirstToken` and appends what `Expand` makes of it, until the
 * text runs out or the tail begins. Quoted texts are taken whole, so signs and letters inside
 * longer ones stay untouched. The JSON itself isn't checked.
 */
#include "game/state/snapshot_shorthand.h"

namespace game {
namespace {

constexpr std::string_view kTrue = "¿";
constexpr std::string_view kFalse = "¡";
constexpr std::string_view kTailMember = "\"p125\"";
constexpr std::string_view kBlanks = " \t\r\n";

// Case matters: 'T' and 't' are different words. The words enter the JSON exactly as spelled here.
constexpr struct {
    char letter;
    const char* word;
} kWords[] = {
    {'Y', "wooden_boat"},
    {'X', "wooden_air"},
    {'V', "wooden_submarine"},
    {'Q', "metal_boat"},
    {'T', "metal_air"},
    {'S', "metal_submarine"},
    {'R', "golden_submarine"},
    {'P', "golden_boat"},
    {'O', "classic_sniper"},
    {'N', "classic_torpedo"},
    {'M', "classic_harpoon"},
    {'L', "classic_cannon"},
    {'K', "metal_sniper"},
    {'J', "metal_torpedo"},
    {'I', "metal_harpoon"},
    {'H', "metal_cannon"},
    {'G', "golden_sniper"},
    {'F', "golden_torpedo"},
    {'E', "golden_harpoon"},
    {'D', "golden_cannon"},
    {'C', "lvl"},
    {'B', "leagueNum"},
    {'A', "imgIdx"},
    {'z', "mana"},
    {'v', "ruby"},
    {'x', "piastres"},
    {'y', "secLeftToOpen"},
    {'u', "secToOpen"},
    {'q', "openingStartTime"},
    {'t', "cats"},
    {'s', "hulls"},
    {'r', "garanteedItems"},
    {'p', "randItemsCount"},
    {'o', "rarityCatTypeBonus"},
    {'m', "selected"},
    {'l', "hpFromNominal"},
    {'k', "activeSlots"},
    {'n', "rarityHullTypeBonus"},
    {'j', "rarityBonus"},
    {'i', "fuzePointsN"},
    {'h', "isNew"},
    {'g', "critChanceFromNominal"},
    {'f', "realodFromNominal"},
    {'e', "extraDmgFromNominal"},
    {'d', "dmgFromNominal"},
    {'c', "installedSlotIdx"},
    {'b', "tier"},
    {'a', "name"},
};

/// The quoted text or shorthand sign that `text` starts with, or else its first byte.
std::string_view FirstToken(std::string_view text) {
    // A sign takes two bytes in UTF-8, so it has to be matched before the one-byte fallback.
    for (std::string_view sign : {kTrue, kFalse})
        if (text.starts_with(sign)) return sign;
    // `text` must not be empty. At least one byte is always returned, which keeps the caller's
    // loop moving.
    if (text.front() != '"') return text.substr(0, 1);
    // A backslash skips the character after it, so an escaped quote doesn't end the text. Without
    // a closing quote, the token is all that remains.
    size_t end = 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    return text.substr(0, end + 1);
}

std::string Expand(std::string_view token) {
    if (token == kTrue) return "true";
    if (token == kFalse) return "false";
    // Two quotes and one letter: `"C"` becomes `"lvl"`, as a name or as a value. A letter without
    // an entry stays as it is.
    if (token.size() == 3)
        for (const auto& [letter, word] : kWords)
            if (token[1] == letter) return std::string("\"") + word + '"';
    return std::string(token);
}

bool StartsWithColon(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    return first != text.npos && text[first] == ':';
}

}  // namespace

std::string ExpandSnapshotShorthand(std::string_view text) {
    std::string json;
    while (!text.empty()) {
        const std::string_view token = FirstToken(text);
        text.remove_prefix(token.size());
        // The colon tells the member from a value with the same text. The cut also drops the comma
        // before it: `{"lvl":1,"p125":...` gives `{"lvl":1}`. With no comma yet, `rfind` gives
        // `npos`, all of `json` is kept, and `{` becomes `{}`.
        if (token == kTailMember && StartsWithColon(text)) return json.substr(0, json.rfind(',')) + '}';
        json += Expand(token);
    }
    return json;
}

}  // namespace game
