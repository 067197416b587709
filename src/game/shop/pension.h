#pragma once

#include <optional>

#include "game/state/date_time.h"
#include "game/state/lootbox.h"

namespace game {

/// Until the shop's free lootbox is due; 0 or less once it is. Unknown before the first claim and without the
/// server's time.
std::optional<int> PensionSecondsLeft();

/// Rolls the box, moves the chance of a rare item on, and starts the wait for the next. The `first` one, the
/// tutorial's, holds what the lesson on fusing needs. The caller grants it.
Lootbox TakePension(bool first, DateTime serverTime);

}  // namespace game
