#pragma once

#include <array>
#include <string_view>

#include "game/state/ids.h"

namespace game {

/// Fuse points by tier, then by level.
using FuseTable = std::array<std::array<int, kMaxItemLevel + 1>, kTierCount>;

/// Counts `steps(tier, level)` in the fuse step of the tier's quality.
constexpr FuseTable MakeFuseTable(int (*steps)(int tier, int level)) {
    constexpr int kStepByQuality[] = {50, 1000, 10000};
    FuseTable table{};
    for (int tier = 0; tier < kTierCount; ++tier)
        for (int level = 0; level <= kMaxItemLevel; ++level)
            table[tier][level] = kStepByQuality[tier / kTiersPerQuality] * steps(tier, level);
    return table;
}

/// The balance values. Chances are in percent. A table by league is read at league - 1.
struct Constants {
    // Rubies
    static constexpr int IapRubyPack1Amount = 150;
    static constexpr int IapRubyPack2Amount = 500;
    static constexpr int IapRubyPack3Amount = 1200;
    static constexpr int IapRubyPack4Amount = 2500;
    static constexpr int IapRubyPack5Amount = 6500;
    static constexpr int IapRubyPack6Amount = 14000;
    static constexpr int DailyMissionRubyReward = 5;
    static constexpr int FortuneWheelRubyReward = 10;
    static constexpr int LeagueCompleteRubiesReward = 10;
    /// The shop's big, super, hull and cat box.
    static constexpr int GetLootboxPriceInRuby(int idx) { return std::array{250, 500, 80, 80}.at(idx); }

    // The shop
    static constexpr int ShopBigLootboxItemsCount = 8;
    static constexpr int ShopSuperLootboxItemsCount = 16;
    static constexpr int HullLootboxItemCount = 5;
    static constexpr int CatLootboxItemCount = 5;
    static constexpr int OneMoreRareItemsInShopBoxChance = 5;
    static constexpr std::array CoinPacksPrices{100, 200, 300};  // rubies
    static constexpr std::array CoinPacksAmount{2000, 4000, 6000};
    static constexpr int RubyToCoins = 100;
    static constexpr std::array<std::string_view, kSpecialPackCount> SpecialPacksItems{
        "hull_1_3slot_2,cat_1001_3,cat_1002_3,cat_1000_3",       "hull_1_4slot_3,cat_1001_4,cat_1002_4,cat_1000_4",
        "r_cat_1001_5,cat_1002_5,r_cat_1000_5,cat_1003_5",       "hull_0_6slot_4,r_cat_1003_6,r_cat_1002_6,cat_1000_6",
        "hull_0_7slot_4,r_cat_1003_7,r_cat_1001_7,r_cat_1002_7",
    };
    static constexpr std::array SpecialPacksRubies{50, 100, 100, 100, 100};
    static constexpr std::array SpecialPacksCoins{0, 400, 500, 0, 0};
    static constexpr std::array SpecialPacksAvailibleHours{1, 1, 1, 1, 1};
    /// The pension is the shop's free lootbox.
    static constexpr int PensionTimeoutMin = 720;
    static constexpr int PensionLootboxItemsCount = 6;
    static constexpr int PensionRareItemChanceIncrement = 10;
    static constexpr std::array AdsForAdvContainer{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    static constexpr int AdsContainerItemsCount = 5;

    // Lootboxes
    static constexpr std::array LootboxOpenMinForBoxLvl{60, 90, 120, 150};
    static constexpr std::array LootboxUpgradePrices{20, 30, 40};  // rubies, by the level it rises from
    static constexpr std::array RareItemChanceForLootboxLvl{5, 25, 50, 100};
    static constexpr int LootboxAdsSkipSeconds = 1800;
    /// Rubies to open a box at once with a minute, an hour, a day and a week left.
    static constexpr int MinSpeedUpBoxOpenPrice = 1;
    static constexpr int HourSpeedUpBoxOpenPrice = 20;
    static constexpr int DaySpeedUpBoxOpenPrice = 260;
    static constexpr int WeekSpeedUpBoxOpenPrice = 1000;
    /// What is neither a hull nor a cat is a gadget.
    static constexpr int HullDropProbability = 30;
    static constexpr int CatDropProbability = 30;
    static constexpr int LeagueWinContainerRandItemsCount = 5;
    static constexpr int LeagueWinCurrentLvlItemsCount = 2;
    static constexpr std::array ItemsMinDropPerLeague{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    static constexpr std::array ItemsMaxDropPerLeague{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    static constexpr int QuickfightTokensForLootbox = 3;
    static constexpr int RareLootboxDropChance = 10;
    static constexpr int QuickfightWinStreakForBoxLvlUp = 2;
    static constexpr int DailyMissionsForLootbox = 20;
    static constexpr int DailyMissionsBoxItemsCount = 4;
    /// A box's coins, as multiples of `PigHuntData::PiastresAmount`.
    static constexpr float AdvantureLootboxCoinsMult = 1;
    static constexpr float AdvantureRareLootboxCoinsMult = 1;
    static constexpr float AdsLootboxCoinsMult = 1;
    static constexpr float ShopLootboxCoinsMult = 4;
    static constexpr float LeagueWinLootboxCoinsMult = 1;

    // Leagues
    /// The player's own place included.
    static constexpr int PlacesInLeague(int league) { return league < 2 ? 7 : 2 * league + 7; }
    /// By the number of the league just finished. Leagues beyond the table grant nothing.
    static constexpr std::array<std::string_view, 11> DropAfterLvl{
        "",
        "hull_slot_2,gadget_10005_2",
        "hull_slot_3,gadget_10001_3",
        "gadget_10002_4,gadget_10006_4",
        "hull_slot_4,gadget_10004_5",
        "gadget_10000_6,cat_1003_6",
        "gadget_10003_7",
    };
    static constexpr int TwoSlotsUnlockAtLvl = 2;
    static constexpr int ThreeSlotsUnlockAtLvl = 3;
    static constexpr int FourSlotsUnlockAtLvl = 5;

    // Item rolls
    /// The lowest tier, by league.
    static constexpr std::array DropItemMinLvlInLeague{0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    static constexpr int ShieldsOpenInLeague = 2;
    static constexpr int HullWithShieldProbability = 30;
    static constexpr int HullWithSpecAbilityProbability = 30;
    static constexpr float HullHpMultMinRand = 0.9f;
    static constexpr float HullHpMultMaxRand = 1.1f;
    static constexpr int HullLossHpWithSlotProbability = 100;
    static constexpr float HullLossHpWithActiveSlot = 0.1f;
    static constexpr float HullLossHpWithShield = 0.1f;
    /// The sum of a cat's or gadget's four multipliers.
    static constexpr float WeaponMinTotalStats = 3.7f;
    static constexpr float WeaponMaxTotalStats = 4.3f;
    static constexpr float WeaponMinHPMult = 0.8f;
    static constexpr float WeaponMaxHPMult = 1.2f;
    static constexpr float WeaponMinDmgMult = 0.8f;
    static constexpr float WeaponMaxDmgMult = 1.2f;
    static constexpr float WeaponMinExtraDmgMult = 0.8f;
    static constexpr float WeaponMaxExtraDmgMult = 1.2f;
    static constexpr float WeaponMinCritChanceMult = 0.8f;
    static constexpr float WeaponMaxCritChanceMult = 1.2f;

    // Fusing
    /// The points that an item needs to reach a level from the one below.
    static constexpr FuseTable fuzePontsForLvlUp = MakeFuseTable([](int, int level) { return level; });
    /// The points that an item gives when it is fused into another.
    static constexpr FuseTable selfFusePontsByLvl =
        MakeFuseTable([](int tier, int level) { return tier % kTiersPerQuality + 1 + level; });
    static constexpr float fuseNoSimilarityMult = 1;
    static constexpr float fuseSameItemSortMult = 1;
    static constexpr float fuseSameItemTypeMult = 1;
    /// Coins for each point gained, by the tier of the item that gains.
    static constexpr std::array<float, kTierCount> FusePointsToUpgradePriceMult{1, 1, 1, 1, 1, 1, 1, 1,
                                                                                1, 1, 1, 1, 1, 1, 1};
    static constexpr float FusePointsToSellPriceMult = 0.5f;

    // Battle. Reloads, durations and cooldowns are in seconds.
    static constexpr float CatsReload = 3;
    static constexpr float ItemsStunDuration = 6;
    static constexpr float PigsStunDuration = 2;
    static constexpr float PigGeneratorPigsCollideDmgMult = 2;
    static constexpr float PigGeneratorPigsBombsDmgMult = 2.61f;
    static constexpr float BombSplashRadius = 2.35f;
    static constexpr float BombSplashDmgMult = 0.5f;
    static constexpr float LeagueBattleWinCoinsRewardMult = 0.1f;
    /// Shorter than the other tables by league.
    static constexpr std::array BotCdForLeague{1.8f, 1.8f, 1.8f, 1.8f, 1.8f, 1.8f, 1.8f, 1.8f, 1.8f};
    static constexpr std::array OpponentMissChanceForLeague{30, 30, 30, 25, 25, 25, 20, 20, 20, 20, 20, 20, 20, 20, 20};
    static constexpr std::array PlayerMissChanceForLeague{7, 7, 7, 7, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
    static constexpr float ContrTutorOpponentCd = 1.5f;
    static constexpr float ContrTutorPlayerCd = 2;
    static constexpr int ContrTutorOpponentMissChance = 7;
    static constexpr int ContrTutorPlayerMissChance = 30;
    /// The numbers of pigs that a hunt may aim for, by league.
    static constexpr auto PigCountByLeague = [] {
        using Row = std::array<int, 6>;
        constexpr Row kEarly{15, 15, 10, 10, 10, 5}, kMiddle{25, 25, 17, 17, 17, 8}, kLate{38, 38, 25, 25, 25, 13};
        std::array<Row, kLeagueCount> rows{};
        for (int row = 0; row < kLeagueCount; ++row) rows[row] = row < 5 ? kEarly : row < 10 ? kMiddle : kLate;
        return rows;
    }();

    // Daily missions
    /// A share of `PigHuntData::PiastresAmount`.
    static constexpr float DailyMissionCoinRewardFromPigHunt = 0.75f;
    static constexpr int DailyMissionWithRubyRewardProbability = 33;
    static constexpr std::array DailyMissionsAdsForGetNew{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    static constexpr int DailyMissionsGetNewForRubyPrice = 5;

    // Pig-hunt patterns that the tutorials hand out and take away, as comma lists
    static constexpr std::string_view PatternsToUnlockAfterQuickFightTutor = "";
    static constexpr std::string_view PatternsToLockAfterQuickFightTutor = "pattern_base_boat_0,pattern_base_boat_1";
    static constexpr std::string_view PatternsToUnlockAfterPensionTutor = "";
};

/// A table's entry for a league. Leagues beyond the table share its last entry.
template <class T, std::size_t Size>
constexpr const T& ForLeague(const std::array<T, Size>& table, int league) {
    return table[league < 1 ? 0 : league > static_cast<int>(Size) ? Size - 1 : league - 1];
}

}  // namespace game
