#include "game/battle/duel_reward.h"

#include "game/modes/fight_reports.h"
#include "game/modes/fight_rewards.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/state/constants.h"
#include "game/state/local_data.h"
#include "game/state/pig_hunt_data.h"

namespace game {
namespace {

/// Gives the coins that come with them.
int GiveTutorialCats(DropPreviewMenu& screen) {
    const TutorialCats gift = GrantTutorialCats();
    for (const InventoryItem& cat : gift.cats) screen.AddCard(cat);
    return gift.coins;
}

}  // namespace

int DuelCoins(float huntCoins, int coinsSpawned, int coinsPickedUp) {
    if (coinsSpawned <= 0) return kLeastFightCoins;
    const float perCoin = huntCoins / static_cast<float>(coinsSpawned) * Constants::LeagueBattleWinCoinsRewardMult;
    return std::max(kLeastFightCoins, engine::ToInt(perCoin * static_cast<float>(coinsPickedUp)));
}

void GiveDuelReward(DropPreviewMenu& screen, int coinsSpawned, int coinsPickedUp) {
    ReportCoinCollect("Regatta", LocalData::AvatarLvl, coinsPickedUp);

    const bool tutorial = LocalData::ShouldDropCatsForTutor;
    int coins = DuelCoins(PigHuntData::PiastresAmount, coinsSpawned, coinsPickedUp);
    if (tutorial) coins += GiveTutorialCats(screen);
    LocalData::Coins += coins;

    DropPreviewMenu::InBattleReward = true;
    screen.SetCurrencyDrop(coins, 0, 0, 0, !tutorial);
    screen.Show(false);
}

}  // namespace game
