/*
 * Joins strings with a one-character separator and splits them again, without escaping separators
 * inside the items.
 */
#include "game/state/text_lists.h"

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace game {

std::vector<std::string> SplitList(std::string_view text, char separator) {
    // These views point into `text`, so the result copies them.
    const std::vector<std::string_view> items = engine::Split(text, separator);
    return {items.begin(), items.end()};
}

std::string JoinList(const std::vector<std::string>& items, char separator) {
    return fmt::to_string(fmt::join(items, std::string_view(&separator, 1)));
}

}  // namespace game
