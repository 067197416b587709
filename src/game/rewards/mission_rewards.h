#pragma once

#include <optional>
#include <string_view>

#include "game/state/lootbox.h"

// What daily missions pay, and what more of them cost. These change the saved state; showing it is up to the screen.
namespace game {

/// What a mission that pays no rubies is worth in the player's league.
int MissionCoinReward();
/// Pays a complete mission, takes it out of the set and counts it toward the lootbox. False for any other.
bool ClaimMission(std::string_view key);
/// The box for enough claimed missions, still to be opened; their count starts again. Nothing if there are too few.
std::optional<Lootbox> TakeMissionsLootbox();

/// The advertisements that the day's next extra set takes, including those already watched.
int AdsForNewMissionSet();
int NewMissionSetRubyPrice();
/// False if the player has too few rubies.
bool BuyNewMissionSet();
/// Counts a watched advertisement. True if that brought the new set.
bool CountAdForNewMissionSet();

}  // namespace game
