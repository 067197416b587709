#pragma once

#include <string>
#include <vector>

#include "game/state/lootbox.h"

namespace game {

/// The names of the unlock cards that winning a league brings.
std::vector<std::string> LeagueUnlocks(int wonLeague);

/// The prize for winning a league, filled for the league that the player is in now. That is the next one, or the first
/// after a prestige.
Lootbox RollLeagueWinLootbox(int wonLeague, int newLeague);

}  // namespace game
