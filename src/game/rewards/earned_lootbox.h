#pragma once

#include "game/state/lootbox.h"

// Boxes that are earned ashore, for the player's league.
namespace game {

class EscHandlerMainMenu;

/// Coins, measured in what a pig hunt of that league pays.
int ShareOfHuntCoins(float share);

Lootbox MakeAdsLootbox();
Lootbox MakeRegularLootbox();

/// Puts the box into the first empty slot, for the harbor to present when it is next shown, and gives true.
/// With no slot free it gives false, and the box is not kept.
bool StowLootbox(const Lootbox& box);
/// Stows the box. With no slot free, it is granted at once and gives false: the screen on which it opens,
/// `TapOnOpenedLootboxMenu`, is then for the caller to show.
bool KeepLootbox(const Lootbox& box, EscHandlerMainMenu& menus);

}  // namespace game
