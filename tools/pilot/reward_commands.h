#pragma once

#include "pilot/script.h"

namespace pilot {

/// In the harbor: grants a box of the player's league and shows it, as the shop does.
void OpenLootboxCommand(Pilot& pilot, const Arguments& arguments);
/// Shows an unlock card for each name.
void UnlockCommand(Pilot& pilot, const Arguments& arguments);

}  // namespace pilot
