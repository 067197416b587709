#pragma once

#include <vector>

namespace game {

class DropPreviewMenu;
class FightPurse;
class LevelCompleteMenu;
struct InventoryItem;

/// The coins for a won duel: a share of `huntCoins` that grows with how many of the duel's coins were picked up.
int DuelCoins(float huntCoins, int coinsSpawned, int coinsPickedUp);

/// Starts paying a won duel's coins into the purse of `fight`, which follows its coin counters, with the fuse
/// tutorial's cats if they are due, and gives the cats.
std::vector<InventoryItem> GrantDuelReward(LevelCompleteMenu& fight);

/// Shows on the reward screen what the duel brought, and stops the paying.
void ShowDuelReward(DropPreviewMenu& screen, FightPurse& purse, const std::vector<InventoryItem>& cats,
                    int coinsPickedUp);

}  // namespace game
