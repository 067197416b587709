// What the rules and screens take for granted about the numbers in assets/data.

#include <gtest/gtest.h>

#include "game/state/constants.h"
#include "game/state/local_data.h"
#include "game/state/pig_hunt_data.h"
#include "support/saved_game.h"

namespace game {
namespace {

class BalanceTest : public testing::Test, public SavedGame {
    void SetUp() override { InventoryScript::Init(); }
};

TEST_F(BalanceTest, TheCatalogueAgreesWithTheNamedIdsAndTypes) {
    const struct {
        int id, type;
        const char* name;
    } cases[] = {
        {ItemId::kSubmarine, ItemType::kSubmarine, "submarine"},
        {ItemId::kBoat, ItemType::kBoat, "boat"},
        {ItemId::kAirship, ItemType::kAirship, "airship"},
        {ItemId::kTorpedo, ItemType::kTorpedo, "torpedo"},
        {ItemId::kSniper, ItemType::kSniper, "sniper"},
        {ItemId::kHarpoon, ItemType::kHarpoon, "harpoon"},
        {ItemId::kCannon, ItemType::kCannon, "cannon"},
        {ItemId::kCaptain, ItemType::kCannon, "cap"},
        {ItemId::kBandolierStun, ItemType::kBandolier, "bandolier-stun"},
        {ItemId::kBandolierMulti, ItemType::kBandolier, "bandolier-multi"},
        {ItemId::kBandolierPiercing, ItemType::kBandolier, "bandolier-piercing"},
        {ItemId::kBerserk, ItemType::kBerserk, "berserk"},
        {ItemId::kPigGeneratorDoctor, ItemType::kPigGenerator, "piggenerator-doctor"},
        {ItemId::kPigGeneratorMk1, ItemType::kPigGenerator, "piggenerator-mk1"},
        {ItemId::kPigGeneratorMk2, ItemType::kPigGenerator, "piggenerator-mk2"},
        {ItemId::kShield, ItemType::kShield, "shield"},
    };
    for (auto [id, type, name] : cases) {
        InventoryItem best{.tier = kMaxTier, .lvl = kMaxItemLevel};
        (id < ItemId::kFirstCat ? best.hullData.id : best.catData.id) = id;
        EXPECT_EQ(best.GetName(), name);
        EXPECT_EQ(best.GetItemType(), type) << name;
        EXPECT_LE(best.GetGadgetActivationDuration(), best.GetReload()) << name << " would never switch off";
    }
}

TEST_F(BalanceTest, StrengthStartsAtAFewThousandAndTheBestShipFits) {
    ShipSetupData ship;
    ship.SetHull(InventoryScript::DropFirstHull());
    EXPECT_NEAR(ship.CalculateStrength(), 5000, 4000);

    LocalData::AvatarLvl = kMaxLeague;
    for (const WeaponUpgradeData& cat : InventoryScript::catsData.entries) {
        const InventoryItem best{.tier = kMaxTier, .lvl = kMaxItemLevel, .hpFromNominal = 1.2f, .rarityBonus = 1.25f};
        InventoryItem hull = best, item = best;
        hull.hullData.id = item.rarityType = ItemId::kBoat;
        hull.rarityType = cat.type;
        item.catData = {cat.id, -1, 1.2f, 1.2f, 1.2f};
        ship.SetHull(hull);
        for (int slot = 0; slot < kShipSlotCount; ++slot) ship.SetItemInSlot(slot, item);
        EXPECT_LT(ship.CalculateStrength(), std::numeric_limits<unsigned>::max()) << cat.name;
    }
}

/// An item fused to the top level is worth a fresh one of the next tier, also where HP grows faster than damage. A
/// cat's damage grows by at least a point a level, so that where a tenth of a tier is less, the top level is ahead.
TEST_F(BalanceTest, TheTopLevelReachesTheNextTier) {
    constexpr double kLeastDamageALevel = 1;
    // Each stat comes as its member, its growth a level and the least that growth may be.
    const auto check = [](const std::string& name, const auto& tiers, auto... stats) {
        for (std::size_t tier = 0; tier + 1 < tiers.size(); ++tier) {
            const auto reaches = [&](auto stat) {
                const auto [nominal, perLevel, least] = stat;
                const double from = tiers[tier].*nominal, step = tiers[tier].*perLevel;
                const double next = tiers[tier + 1].*nominal;
                EXPECT_NEAR(from + kMaxItemLevel * step, std::max(next, from + kMaxItemLevel * least), 1)
                    << name << " tier " << tier;
            };
            (reaches(stats), ...);
        }
    };
    using Hull = HullUpgradeTierData;
    using Weapon = WeaponUpgradeTierData;
    using Gadget = GadgetUpgradeTierData;
    for (const auto& hull : InventoryScript::hullsData.entries)
        check(hull.name, hull.tiers, std::tuple{&Hull::hp, &Hull::lvlUpHp, 0.});
    for (const auto& cat : InventoryScript::catsData.entries)
        check(cat.name, cat.tiers, std::tuple{&Weapon::hp, &Weapon::lvlUpHp, 0.},
              std::tuple{&Weapon::dmg, &Weapon::lvlUpDmg, kLeastDamageALevel},
              std::tuple{&Weapon::extraDmg, &Weapon::lvlUpExtraDmg, 0.});
    for (const auto& gadget : InventoryScript::gadgetsData.entries)
        check(gadget.name, gadget.tiers, std::tuple{&Gadget::hp, &Gadget::lvlUpHp, 0.},
              std::tuple{&Gadget::pigHp, &Gadget::lvlUpPigHp, 0.},
              std::tuple{&Gadget::pigDmg, &Gadget::lvlUpPigDmg, 0.});
}

/// Where the upper tiers trade damage for HP, a ship a tier ahead keeps the same edge as in the leagues below.
TEST_F(BalanceTest, ATierAheadIsWorthAsMuchInEveryLeague) {
    const auto& hull = InventoryScript::hullsData.entries.front().tiers;
    for (const auto& cat : InventoryScript::catsData.entries) {
        const auto might = [&](std::size_t tier) { return double(hull[tier].hp) * cat.tiers[tier].dmg; };
        constexpr std::size_t kFirstTierOfLargeNumbers = 4;  // below it, rounding weighs too much
        const double edge = might(kFirstTierOfLargeNumbers + 1) / might(kFirstTierOfLargeNumbers);
        for (std::size_t tier = kFirstTierOfLargeNumbers + 1; tier + 1 < cat.tiers.size(); ++tier)
            EXPECT_NEAR(might(tier + 1) / might(tier), edge, 0.02 * edge) << cat.name << " tier " << tier;
    }
}

TEST_F(BalanceTest, EveryLeaguesHuntKeepsPaceWithItsItems) {
    for (int league = 1; league <= kLeagueCount; ++league) {
        SCOPED_TRACE(league);
        LocalData::AvatarLvl = league;
        PigHuntData::LoadLevelData(league);
        const InventoryItem cap = InventoryScript::GetCap();
        const InventoryItem hull{.tier = cap.tier, .hullData = {.id = ItemId::kBoat}};
        EXPECT_LE(PigHuntData::EnemyHP, 2 * cap.GetDmg());
        EXPECT_GE(PigHuntData::EnemyHP, cap.GetDmg() / 2);
        EXPECT_GT(hull.GetHP(), 10 * PigHuntData::EnemyCollideDmg);
        EXPECT_GE(PigHuntData::PiastresAmount, Constants::fuzePontsForLvlUp[std::min(league, kMaxTier)][1]);
    }
}

/// Within a stage of five leagues a pig falls to as many of the captain's hits and takes as big a share of a hull,
/// also where the upper tiers trade damage for HP.
TEST_F(BalanceTest, AHuntsPigsWeighTheSameThroughoutAStage) {
    struct Weight {
        double hits, toll;
    };
    const auto weigh = [](int league) {
        LocalData::AvatarLvl = league;
        PigHuntData::LoadLevelData(league);
        const InventoryItem cap = InventoryScript::GetCap();
        const InventoryItem hull{.tier = cap.tier, .hullData = {.id = ItemId::kBoat}};
        return Weight{double(PigHuntData::EnemyHP) / cap.GetDmg(), double(PigHuntData::EnemyDmg) / hull.GetHP()};
    };
    // The first stage's numbers are too small for rounding to leave a fair comparison.
    for (const int first : {6, 11}) {
        const Weight stage = weigh(first);
        for (int league = first + 1; league < first + 5; ++league) {
            SCOPED_TRACE(league);
            const Weight pig = weigh(league);
            EXPECT_NEAR(pig.hits, stage.hits, 0.04 * stage.hits);
            EXPECT_NEAR(pig.toll, stage.toll, 0.04 * stage.toll);
        }
    }
}

/// In the first stage a cat of the league's tier sinks a pig in one hit if it is made for it; any cat but the cannon,
/// which does not drop there, needs two plain hits even a tier and five levels above, so a strong ship still takes
/// its time over a hunt.
TEST_F(BalanceTest, AFirstStageHuntPigTakesTwoPlainHitsEvenOfACatATierAhead) {
    const auto hits = [](int dmg) { return (PigHuntData::EnemyHP + dmg - 1) / dmg; };
    for (int league = 2; league <= 5; ++league) {
        LocalData::AvatarLvl = league;
        PigHuntData::LoadLevelData(league);
        const int tier = InventoryScript::GetCap().tier;
        for (const int id : {ItemId::kTorpedo, ItemId::kSniper, ItemId::kHarpoon, ItemId::kCaptain}) {
            SCOPED_TRACE(testing::Message() << "league " << league << " cat " << id);
            InventoryItem cat{.tier = tier}, ahead{.tier = tier + 1, .lvl = 5};
            cat.catData.id = ahead.catData.id = id;
            EXPECT_EQ(hits(cat.GetDmg()), 2);
            EXPECT_EQ(hits(ahead.GetDmg()), 2);
            if (id != ItemId::kCaptain) {
                EXPECT_EQ(hits(cat.GetDmg() + cat.GetExtraDmg()), 1);
            }
        }
    }
}

TEST(FuseTables, StepWithTheQuality) {
    EXPECT_EQ(Constants::fuzePontsForLvlUp[4][10], 500);
    EXPECT_EQ(Constants::fuzePontsForLvlUp[5][1], 1000);
    EXPECT_EQ(Constants::fuzePontsForLvlUp[14][10], 100000);
    EXPECT_EQ(Constants::selfFusePontsByLvl[0][0], 50);
    EXPECT_EQ(Constants::selfFusePontsByLvl[9][10], 15000);
    EXPECT_EQ(Constants::selfFusePontsByLvl[10][0], 10000);
}

}  // namespace
}  // namespace game
