#pragma once

#include <optional>

namespace game {

/// Until the shop's free lootbox is due; 0 or less once it is. Unknown before the first claim and without the
/// server's time.
std::optional<int> PensionSecondsLeft();

}  // namespace game
