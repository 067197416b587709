#pragma once

#include <optional>

#include "game/state/date_time.h"
#include "game/state/saved.h"

namespace game {

/// Tells whether a whole day has passed since `mark` by the server's clock; never while that is unknown. If so, the
/// mark moves to when the device's clock reads `dayBegins` today.
bool BeginNewDay(Saved<DateTime>& mark, TimeSpan dayBegins = {});

/// Starts the advertisement lootbox's count and price afresh after each midnight. Gives the seconds until the next
/// such reset, or nothing while the server's time is unknown.
std::optional<int> RefreshAdsBoxDay();

}  // namespace game
