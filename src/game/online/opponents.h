#pragma once

#include <string>

#include "game/state/ship_setup_data.h"

// The league opponents that the game makes up itself.
namespace game {

/// A bot for league `playerLvl`. While the player is in league 1, every bot is a little frail and has no gadgets.
ShipSetupData GeneratePlayer(int playerLvl);

/// Lower-case vowels and consonants by turns.
std::string GenerateNickname(int length);

/// `opponent` refitted to teach counters: a hull that none of `player`'s cats is strong against, and a crew that is
/// strong against `player`'s hull.
ShipSetupData MakeContrTutorOpponent(ShipSetupData opponent, const ShipSetupData& player);

}  // namespace game
