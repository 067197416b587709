/*
 * Works out what a fight has earned and books it. The rating functions and FightCoins only
 * calculate, while the Grant functions change LocalData and the inventory and return what was
 * given. FightPurse stands between the two: from Open to Close it asks its callback for the sum
 * due and books only the difference from what it has credited so far. Boxes are filled first and
 * then stored in a harbor slot and saved.
 */
#include "game/modes/fight_rewards.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/online/analytics_events_handler.h"
#include "game/online/in_league_reward.h"
#include "game/rewards/drop_preview_item.h"
#include "game/rewards/missions_controller_script.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "game/state/pig_hunt_data.h"

namespace game {
namespace {

int SecondsToOpen(int boxLevel) { return Constants::LootboxOpenMinForBoxLvl.at(boxLevel) * 60; }

InventoryItem StarterSniper() { return InventoryScript::DropCat(0, ItemId::kSniper, false); }

// The first box has a fixed content instead of a roll, and receiving it is what completes the pig
// hunt tutorial.
void FillFirstTokenBox(Lootbox& box) {
    box.items = {StarterSniper()};
    LocalData::QuickfightTutrComplete = true;
    AnalyticsEventsHandler::DesignEventGA("Progress:Quick_Fight_Tutor:QuickFightTutorLevelComplete");
    AnalyticsEventsHandler::DesignEvent("Tutorials", "PigHunt", "PigHuntLevelComplete", true, true);
}

// Reads leagueNum and adds to secToOpen, so the caller must have set both. A rare box replaces the
// rolled item count with 8 and takes an hour longer: 10800 seconds become 14400.
void RollTokenBox(Lootbox& box) {
    constexpr int kRareItems = 8, kRareExtraSeconds = 3600;
    box.randItemsCount = engine::Random().Range(ForLeague(Constants::ItemsMinDropPerLeague, box.leagueNum),
                                                ForLeague(Constants::ItemsMaxDropPerLeague, box.leagueNum) + 1);
    const bool rare = engine::Random().Range(0, 100) < Constants::RareLootboxDropChance;
    box.piastres = engine::ToInt(PigHuntData::PiastresAmount * (rare ? Constants::AdvantureRareLootboxCoinsMult
                                                                     : Constants::AdvantureLootboxCoinsMult));
    if (!rare) return;
    box.name = "container_rare";
    box.imgIdx = LootboxImage::kRare;
    box.randItemsCount = kRareItems;
    box.secToOpen += kRareExtraSeconds;
}

// Hulls other than the boat and the airship, the submarine among them, get the torpedo.
int CatStrongAgainst(int hullId) {
    if (hullId == ItemId::kBoat) return ItemId::kHarpoon;
    return hullId == ItemId::kAirship ? ItemId::kSniper : ItemId::kTorpedo;
}

}  // namespace

// Just below a mark the bar is pulled back: 0.665 earns two stars and shows 0.64, and 0.332 earns
// one and shows 0.31, while 0.5 is shown as it is.
HpRating RateHp(float hpLeft) {
    if (hpLeft >= kThreeStarHp) return {3, hpLeft};
    if (hpLeft >= kTwoStarHp) return {2, hpLeft >= 0.66f ? 0.64f : hpLeft};
    return {1, hpLeft >= 0.33f ? 0.31f : hpLeft};
}

// With a best of 1, a win of 3 stars has 2 new tokens; it keeps 3 stars if there is room and stays
// at 1 if not. A first win has a best of -1, which counts as 0 banked, so without room it keeps 0,
// and that still marks the level as completed.
AdventureWin RateAdventureWin(int stars, int best, bool roomForTokens) {
    AdventureWin win{.banked = std::clamp(best, 0, kMaxStars), .improved = stars > best};
    win.kept = win.improved && roomForTokens ? stars : win.banked;
    win.newTokens = std::max(0, stars - win.banked);
    return win;
}

// A worth of 200 in 8 shares with 5 picked up pays 125 at rate 1. No pickups, or no shares to
// divide by, still pay the least sum.
int FightCoins(float worth, int shares, int pickedUp, float rate) {
    if (shares <= 0) return kLeastFightCoins;
    const float share = worth / static_cast<float>(shares);
    return std::max(kLeastFightCoins, engine::ToInt(share * static_cast<float>(pickedUp) * rate));
}

// The credited sum must be zeroed before Recount, which then books the whole amount due at once.
void FightPurse::Open(std::function<int()> coinsDue_, int extra_, bool doubled_) {
    coinsDue = std::move(coinsDue_);
    extra = extra_;
    doubled = doubled_;
    credited = 0;
    Recount();
}

// A coin spawned after the result makes each coin worth less, as it would on the screen. What is taken back was
// credited by this purse, never more.
void FightPurse::Recount() {
    // Before Open and after Close there is no callback, so a late coin changes nothing.
    if (!IsOpen()) return;
    const int due = coinsDue() + extra;
    // Only the difference is booked: 50 due and then 46 adds 50 and takes back 4 in an undoubled
    // purse. Doubling applies to the booking alone, so `due` and `credited` stay comparable.
    LocalData::Coins += (due - credited) * (doubled ? DropPreviewItem::kDoubling : 1);
    credited = due;
}

// The last Recount must come before the callback is cleared, as it does nothing on a closed purse.
// A second Close gives the same sum again.
int FightPurse::Close() {
    Recount();
    coinsDue = nullptr;
    return credited;
}

// Locking comes second, so it has the last word on a pattern named in both lists.
void ChangeHuntPatterns(std::string_view unlocked, std::string_view locked) {
    PigHuntData::UnlockPatterns(unlocked);
    PigHuntData::LockPatterns(locked);
    PigHuntData::SaveUnlockedPatterns();
}

// The streak grows even when no box can be raised. The slot is tested before it is used as an
// index, since a negative one means that no box qualifies.
void GrantStreakWin() {
    LocalData::QuickFightStreak += 1;
    const int slot = InventoryScript::lootboxesInventory.GetUpgradableLootboxIdx();
    if (LocalData::QuickFightStreak % Constants::QuickfightWinStreakForBoxLvlUp != 0 || slot < 0) return;

    Lootbox& box = InventoryScript::lootboxesInventory.lootboxesList[slot];
    // The level goes up first, so the time is that of the new level. It replaces the time left and
    // is not added to it.
    box.secToOpen = SecondsToOpen(++box.lvl);
    InventoryScript::SaveLootboxes();
    LocalData::UpgradedLootboxIdx = slot;
    MissionsControllerScript::IncrementMissionProgressIfActive("Mission_Lootbox_Upgrades", 1);
    if (box.lvl == kMaxLootboxLevel)
        MissionsControllerScript::IncrementMissionProgressIfActive("Mission_Lootbox_MaxUpgrade", 1);
}

// Both conditions are tested before anything changes, so an empty result has cost no tokens. The
// price is subtracted, which leaves surplus tokens for the next box.
std::optional<Lootbox> GrantTokenLootbox() {
    const int slot = InventoryScript::lootboxesInventory.GetEmptySlotIdx();
    if (slot < 0 || LocalData::QuickFightTokens < Constants::QuickfightTokensForLootbox) return std::nullopt;

    Lootbox box;
    box.name = "container";
    box.leagueNum = LocalData::AvatarLvl;
    box.secToOpen = SecondsToOpen(0);
    LocalData::DropGuaranteeUsed.RaiseOnce() ? FillFirstTokenBox(box) : RollTokenBox(box);

    InventoryScript::lootboxesInventory.lootboxesList[slot] = box;
    InventoryScript::SaveLootboxes();
    LocalData::NewLootboxIdx = slot;
    LocalData::QuickFightTokens -= Constants::QuickfightTokensForLootbox;
    return box;
}

// An item of "cat" gives a cat, any other text a hull, and an empty text neither. The nested
// assignments keep in the entry the same item that goes into the inventory.
RewardEntry GrantPlacePrize(const InLeagueReward& prize) {
    LocalData::Coins += prize.coins;
    LocalData::Rubies += prize.rubies;
    LocalData::Batteries += prize.stars;

    RewardEntry entry{.rubies = prize.rubies, .coins = prize.coins, .stars = prize.stars};
    const int tier = LocalData::AvatarLvl - 2;
    if (prize.item == "cat")
        InventoryScript::AddToInventory(entry.cat = InventoryScript::DropCat(tier, InventoryScript::kAny, false));
    else if (!prize.item.empty())
        InventoryScript::AddToInventory(entry.hull = InventoryScript::DropHull(tier, InventoryScript::kAny, 0, false));
    return entry;
}

// Both snipers enter the inventory here, but the coins are only calculated. The flags then end the
// request for this gift and turn on the fusing and selling tutorials.
TutorialCats GrantTutorialCats() {
    TutorialCats gift;
    for (InventoryItem& cat : gift.cats) InventoryScript::AddToInventory(cat = StarterSniper());
    gift.coins = engine::ToInt(Constants::fuseSameItemTypeMult * Constants::selfFusePontsByLvl[0][0] *
                               Constants::FusePointsToUpgradePriceMult[0]);
    LocalData::ShouldDropCatsForTutor = false;
    LocalData::ShowCatFuseTutor = true;
    LocalData::CanShowSellTutor = true;
    return gift;
}

std::vector<InventoryItem> GrantCounterPack(int opponentHullId) {
    constexpr int kTier = 1, kCats = 2;
    std::vector<InventoryItem> pack;
    for (int i = 0; i < kCats; ++i)
        pack.push_back(InventoryScript::DropCat(kTier, CatStrongAgainst(opponentHullId), false));

    std::vector<int> hullIds{ItemId::kSubmarine, ItemId::kBoat, ItemId::kAirship};
    // Taking out the player's own hull leaves two kinds to pick from.
    std::erase(hullIds, LocalData::PlayerShipSetup->ShipId);
    // This refers to an element inside the pack, so nothing may be added to the pack while it is
    // in use. The changes to HP and shield must also come before the loop below hands the items to
    // the inventory.
    InventoryItem& hull =
        pack.emplace_back(InventoryScript::DropHull(kTier, engine::Random().Pick(hullIds), kCats, false));
    hull.hpFromNominal = Constants::HullHpMultMaxRand - Constants::HullLossHpWithActiveSlot;
    hull.hullData.shield = false;

    for (const InventoryItem& item : pack) InventoryScript::AddToInventory(item);
    return pack;
}

}  // namespace game
