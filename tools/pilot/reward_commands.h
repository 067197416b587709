#pragma once

#include "pilot/script.h"

namespace pilot {

/// Before the start: puts a box on the pier. Given the seconds left, it is opening.
void ChestCommand(Pilot& pilot, const Arguments& arguments);
/// In the harbor: grants a box of the player's league and shows it, as the shop does.
void OpenLootboxCommand(Pilot& pilot, const Arguments& arguments);
/// Shows an unlock card for each name.
void UnlockCommand(Pilot& pilot, const Arguments& arguments);

}  // namespace pilot
