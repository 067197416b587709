/*
 * Times and fills the shop's free lootbox. PensionSecondsLeft measures the wait by the server's
 * clock, and TakePension rolls the contents and restarts that wait. The claim time and the growing
 * chance of a rare item live in LocalData, so each call to TakePension changes saved state even if
 * the caller drops the box.
 */
#include "game/shop/pension.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "game/online/backend_communication_handler.h"
#include "game/rewards/item_roll.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "game/state/pig_hunt_data.h"

namespace game {
namespace {

/// A twin for the player's hull, a rare cat, and the coins for a few fuses.
void AddTutorialGifts(Lootbox& box) {
    constexpr int kAny = InventoryScript::kAny, kFuses = 6;
    constexpr float kFusePrice = Constants::fuseSameItemTypeMult * Constants::selfFusePontsByLvl[0][0] *
                                 Constants::FusePointsToUpgradePriceMult[0];
    box.items.push_back(InventoryScript::DropHull(0, LocalData::PlayerShipSetup->ShipId, 1, false));
    box.items.push_back(InventoryScript::DropCat(kAny, kAny, true));
    box.piastres = kFuses * engine::ToInt(kFusePrice);

    PigHuntData::LoadAvailablePatterns();
    PigHuntData::UnlockPatterns(Constants::PatternsToUnlockAfterPensionTutor);
    PigHuntData::SaveUnlockedPatterns();
}

/// Each miss makes the next try likelier.
bool RollRareItem() {
    constexpr int kStep = Constants::PensionRareItemChanceIncrement;
    const bool rare = engine::Random().Range(0, 100) <= LocalData::RareItemInPensionChance;
    // A hit sets the chance back to one step, not to zero. Two misses after that raise it to three
    // steps.
    LocalData::RareItemInPensionChance = rare ? kStep : LocalData::RareItemInPensionChance + kStep;
    return rare;
}

}  // namespace

std::optional<int> PensionSecondsLeft() {
    const BackendCommunicationHandler* backend = BackendCommunicationHandler::instance;
    // An empty result means unknown, so callers must not take it for a box that is due.
    if (LocalData::LastPensionTime->IsNever() || !backend || !backend->TimeSynced()) return std::nullopt;
    // With a timeout of 60 minutes and 45 minutes gone, 3600 - 2700 leaves 900 seconds.
    return Constants::PensionTimeoutMin * 60 -
           (backend->ServerTime() - LocalData::LastPensionTime.Get()).WholeSeconds();
}

Lootbox TakePension(bool first, DateTime serverTime) {
    constexpr int kTiersBelowLeague = 3;
    Lootbox box{.imgIdx = LootboxImage::kPension, .leagueNum = LocalData::AvatarLvl};
    if (first) AddTutorialGifts(box);

    // League 5 gives tier 2, while leagues up to 3 give tier 0.
    const int tier = std::max(0, box.leagueNum - kTiersBelowLeague);
    // The chance is rolled once per box, and only the first item rolled here can be rare. Tutorial
    // gifts count towards the size of the box, so they leave fewer items to roll.
    for (bool rare = RollRareItem(); std::ssize(box.items) < Constants::PensionLootboxItemsCount; rare = false)
        box.items.push_back(RollItem(RollItemKind(GadgetsDrop()), tier, rare));

    LocalData::LastPensionTime = serverTime;
    // Hours by which the server is ahead of the device: 15:30 against 13:00 gives 2.5.
    LocalData::TimeDiffWithServ = static_cast<float>((serverTime - DateTime::Now()).TotalHours());
    return box;
}

}  // namespace game
