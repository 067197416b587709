/*
 * Pays out a won duel in two steps. GrantDuelReward opens the fight's purse with a function that
 * works out the coins from the live counters, and returns the tutorial's cats if they are due.
 * ShowDuelReward later closes the purse and shows the final sum with those same cats.
 */
#include "game/battle/duel_reward.h"

#include "game/modes/fight_reports.h"
#include "game/modes/fight_rewards.h"
#include "game/modes/level_complete_menu.h"
#include "game/rewards/drop_preview_item.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/state/constants.h"
#include "game/state/local_data.h"
#include "game/state/pig_hunt_data.h"

namespace game {

int DuelCoins(float huntCoins, int coinsSpawned, int coinsPickedUp) {
    // Also keeps the division below from dividing by zero.
    if (coinsSpawned <= 0) return kLeastFightCoins;
    // With 200 coins for a hunt, 40 spawned and a multiplier of 0.5, each is worth 2.5, so picking
    // up 10 pays 25. The result never falls below `kLeastFightCoins`.
    const float perCoin = huntCoins / static_cast<float>(coinsSpawned) * Constants::LeagueBattleWinCoinsRewardMult;
    return std::max(kLeastFightCoins, engine::ToInt(perCoin * static_cast<float>(coinsPickedUp)));
}

std::vector<InventoryItem> GrantDuelReward(LevelCompleteMenu& fight) {
    std::vector<InventoryItem> cats;
    int tutorialCoins = 0;
    if (LocalData::ShouldDropCatsForTutor) {
        const TutorialCats gift = GrantTutorialCats();
        cats.assign(gift.cats.begin(), gift.cats.end());
        tutorialCoins = gift.coins;
    }
    const float huntCoins = PigHuntData::PiastresAmount;
    // The hunt's coins are copied and stay fixed, but `fight` is held by reference so that later
    // pickups count. It must therefore outlive the function kept by the purse.
    fight.Purse.Open([=, &fight] { return DuelCoins(huntCoins, fight.CoinsSpawned, fight.CoinsPickup); }, tutorialCoins,
                     cats.empty());
    return cats;
}

void ShowDuelReward(DropPreviewMenu& screen, FightPurse& purse, const std::vector<InventoryItem>& cats,
                    int coinsPickedUp) {
    ReportCoinCollect("Regatta", LocalData::AvatarLvl, coinsPickedUp);
    for (const InventoryItem& cat : cats) screen.AddCard(cat);
    // What pays for a tutorial's step is not doubled.
    const bool doubled = cats.empty();
    // Closing gives the final sum, which is used for both the report and the screen so that they
    // agree.
    const int coins = purse.Close();
    if (doubled) DropPreviewItem::ReportDoubleReward(Currency::Coins, coins);

    DropPreviewMenu::InBattleReward = true;
    screen.SetCurrencyDrop(coins, 0, 0, 0, doubled, true);
    screen.Show(false);
}

}  // namespace game
