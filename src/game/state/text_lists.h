#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Nothing is trimmed and empty items are kept, but the empty text has no items at all.
std::vector<std::string> SplitList(std::string_view text, char separator = ',');
std::string JoinList(const std::vector<std::string>& items, char separator = ',');

}  // namespace game
