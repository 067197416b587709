#pragma once

namespace game {

class DropPreviewMenu;

/// The coins for a won duel: a share of `huntCoins` that grows with how many of the duel's coins were picked up.
int DuelCoins(float huntCoins, int coinsSpawned, int coinsPickedUp);

/// Credits a won duel, with the fuse tutorial's cats if they are due, and shows it all on the reward screen.
void GiveDuelReward(DropPreviewMenu& screen, int coinsSpawned, int coinsPickedUp);

}  // namespace game
