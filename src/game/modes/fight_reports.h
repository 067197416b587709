#pragma once

#include <string>

// The analytics events that end a fight. `kind` is "Regatta" with a league's number, or "Adventure" with a level's.
namespace game {

/// Whether the crew fired by itself.
void ReportControls(const std::string& kind, int number);
/// Whether the player troubled to pick up coins.
void ReportCoinCollect(const std::string& kind, int number, int coinsPickedUp);

}  // namespace game
