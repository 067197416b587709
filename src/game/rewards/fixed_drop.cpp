/*
 * Turns one text entry of a prize list into a rolled item. The entry is consumed from both ends:
 * the rare mark and the kind come off the front, then the slot count and the tier off the back,
 * and what is left is the id.
 */
#include "game/rewards/fixed_drop.h"

#include <utility>

#include "engine/core/strings.h"
#include "game/state/inventory_script.h"

namespace game {
namespace {

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

int NumberOrAny(std::string_view text) { return engine::ParseNumber<int>(text).value_or(InventoryScript::kAny); }

/// Cuts off the last `mark` and what follows it, which it gives. A text without the mark stays whole.
std::optional<std::string_view> TakeTail(std::string_view& text, std::string_view mark) {
    const size_t at = text.rfind(mark);
    if (at == std::string_view::npos) return {};
    // The old text is given back by the exchange after `text` has been shortened, so the tail is
    // cut from the uncut view.
    return std::exchange(text, text.substr(0, at)).substr(at + mark.size());
}

}  // namespace

std::optional<InventoryItem> RollFixedDrop(std::string_view entry) {
    const bool rare = TakePrefix(entry, "r_");
    const std::string_view kind = entry.substr(0, entry.find('_'));
    // An entry that is only a kind, such as "cat", has no underscore to drop, so the cut is held
    // to its length.
    entry.remove_prefix(std::min(kind.size() + 1, entry.size()));

    // From "1_3slot_2" this takes 2 and leaves "1_3"; the next cut gives tier 3 and leaves id 1. A
    // single number is a tier.
    const int slots = NumberOrAny(TakeTail(entry, "slot_").value_or(""));
    const std::optional<std::string_view> afterId = TakeTail(entry, "_");
    const int tier = NumberOrAny(afterId.value_or(entry));
    const int id = afterId ? NumberOrAny(entry) : InventoryScript::kAny;

    if (kind == "hull") return InventoryScript::DropHull(tier, id, slots, rare);
    if (kind == "cat") return InventoryScript::DropCat(tier, id, rare);
    if (kind == "gadget") return InventoryScript::DropGadget(tier, id, rare);
    return {};
}

}  // namespace game
