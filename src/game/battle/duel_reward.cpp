#include "game/battle/duel_reward.h"

#include "engine/core/math.h"
#include "game/online/analytics_events_handler.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "game/state/pig_hunt_data.h"

namespace game {
namespace {

constexpr int kLeastCoins = 10;
constexpr int kTutorialCats = 2;

/// Gives the coins that fusing one of them into the other will cost.
int GiveTutorialCats(DropPreviewMenu& screen) {
    for (int i = 0; i < kTutorialCats; ++i) {
        const InventoryItem cat = InventoryScript::DropCat(0, ItemId::kSniper, false);
        InventoryScript::AddToInventory(cat);
        screen.AddCard(cat);
    }
    LocalData::ShouldDropCatsForTutor = false;
    LocalData::ShowCatFuseTutor = true;
    LocalData::CanShowSellTutor = true;
    return engine::ToInt(Constants::fuseSameItemTypeMult * Constants::selfFusePontsByLvl[0][0] *
                         Constants::FusePointsToUpgradePriceMult[0]);
}

}  // namespace

int DuelCoins(float huntCoins, int coinsSpawned, int coinsPickedUp) {
    if (coinsSpawned <= 0) return kLeastCoins;
    const float perCoin = huntCoins / static_cast<float>(coinsSpawned) * Constants::LeagueBattleWinCoinsRewardMult;
    return std::max(kLeastCoins, engine::ToInt(perCoin * static_cast<float>(coinsPickedUp)));
}

void GiveDuelReward(DropPreviewMenu& screen, int coinsSpawned, int coinsPickedUp) {
    AnalyticsEventsHandler::DesignEvent("CoinCollect", "Regatta", LocalData::AvatarLvl, "CoinCollect",
                                        coinsPickedUp > 1 ? "true" : "false", true, true);

    const bool tutorial = LocalData::ShouldDropCatsForTutor;
    int coins = DuelCoins(PigHuntData::PiastresAmount, coinsSpawned, coinsPickedUp);
    if (tutorial) coins += GiveTutorialCats(screen);
    LocalData::Coins += coins;

    DropPreviewMenu::InBattleReward = true;
    screen.SetCurrencyDrop(coins, 0, 0, 0, !tutorial);
    screen.Show(false);
}

}  // namespace game
