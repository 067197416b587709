/*
 * Pays for completed missions, counts them toward a box, and prices the exchange of the whole
 * mission set. Rubies and advertisements pay off the same price step, so each advertisement
 * counted makes the ruby price smaller. Both ways end in GrantNewSet, which raises the step and
 * clears the count.
 */
#include "game/rewards/mission_rewards.h"

#include <algorithm>

#include "game/online/analytics_events_handler.h"
#include "game/rewards/earned_lootbox.h"
#include "game/rewards/missions_controller_script.h"
#include "game/state/constants.h"
#include "game/state/local_data.h"

namespace game {
namespace {

constexpr int kLastPriceStep = Constants::DailyMissionsAdsForGetNew.size() - 1;

// The stored step is clamped at each reading, so a value outside the table can't index past it.
int PriceStep() { return std::clamp<int>(LocalData::AdsGetNewDailyMissionsTarget, 0, kLastPriceStep); }

void GrantNewSet() {
    LocalData::AdsGetNewDailyMissionsTarget = std::min(PriceStep() + 1, kLastPriceStep);
    LocalData::AdsGetNewDailyMissionsProgress = 0;
    MissionsControllerScript::ChangeAllMissions();
}

}  // namespace

int MissionCoinReward() { return ShareOfHuntCoins(Constants::DailyMissionCoinRewardFromPigHunt); }

bool ClaimMission(std::string_view key) {
    const auto& set = MissionsControllerScript::GetActiveMissions();
    const auto mission = std::ranges::find(set, key, &Mission::key);
    if (mission == set.end() || !mission->IsComplete()) return false;

    if (mission->IsRubyReward)
        LocalData::Rubies += Constants::DailyMissionRubyReward;
    else
        LocalData::Coins += MissionCoinReward();
    // Removed only after its last use, because `mission` points into the active set.
    MissionsControllerScript::RemoveActiveMissionByKey(key);
    // The count stops at the threshold, so missions beyond it don't carry over to the next box.
    LocalData::CompleteDailyMissionsCount =
        std::min(LocalData::CompleteDailyMissionsCount + 1, Constants::DailyMissionsForLootbox);
    return true;
}

std::optional<Lootbox> TakeMissionsLootbox() {
    if (LocalData::CompleteDailyMissionsCount < Constants::DailyMissionsForLootbox) return std::nullopt;
    LocalData::CompleteDailyMissionsCount = 0;
    return Lootbox{.randItemsCount = Constants::DailyMissionsBoxItemsCount,
                   .piastres = ShareOfHuntCoins(Constants::AdsLootboxCoinsMult),
                   .imgIdx = LootboxImage::kMissions,
                   .leagueNum = LocalData::AvatarLvl};
}

int AdsForNewMissionSet() { return Constants::DailyMissionsAdsForGetNew[PriceStep()]; }

// With 3 advertisements needed, 1 watched and 10 rubies for each, the price is 20.
int NewMissionSetRubyPrice() {
    const int adsLeft = AdsForNewMissionSet() - LocalData::AdsGetNewDailyMissionsProgress;
    return adsLeft * Constants::DailyMissionsGetNewForRubyPrice;
}

bool BuyNewMissionSet() {
    const int price = NewMissionSetRubyPrice();
    if (LocalData::Rubies < price) return false;
    LocalData::Rubies -= price;
    AnalyticsEventsHandler::TrackCurrencySpent("Ruby", price, "GetNewMissionsSet", "GetNewMissionsSet");
    GrantNewSet();
    return true;
}

bool CountAdForNewMissionSet() {
    // The advertisement is counted even when false is returned.
    if (++LocalData::AdsGetNewDailyMissionsProgress < AdsForNewMissionSet()) return false;
    GrantNewSet();
    return true;
}

}  // namespace game
