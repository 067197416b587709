/*
 * Checks what InventoryScript's drop functions can produce, mostly by rolling thousands of times
 * and comparing the set or range of results with the expected one. The league in
 * LocalData::AvatarLvl decides tiers and unlocked items, so tests set it before they roll. The
 * last test goes further and replays each draw from a copy of the random stream, which fixes the
 * order of the draws as well as their odds.
 */
#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "game/state/local_data.h"
#include "support/saved_game.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pair;

constexpr int kAny = InventoryScript::kAny;
// Enough tries for a rare outcome to turn up: one with a 1% chance is missed by all 4000 with a
// probability of about 1 in 10^17.
constexpr int kRolls = 4000;

/// Every result that `roll` gives in many tries.
template <class Roll>
auto Outcomes(Roll roll) {
    // The element type comes from what the roll returns, so that type needs an ordering.
    std::set<decltype(roll())> outcomes;
    for (int i = 0; i < kRolls; ++i) outcomes.insert(roll());
    return outcomes;
}

template <class Roll>
std::pair<float, float> RangeOf(Roll roll) {
    // A set is sorted, so its first and last elements are the lowest and highest values seen.
    const std::set<float> outcomes = Outcomes(roll);
    return {*outcomes.begin(), *outcomes.rbegin()};
}

// Random draws come near the ends of a range without having to hit them, hence the tolerance.
auto Spans(float lowest, float highest) { return Pair(FloatNear(lowest, 0.005f), FloatNear(highest, 0.005f)); }

class DropsTest : public testing::Test, public SavedGame {
    void SetUp() override { InventoryScript::Init(); }
};

// The expected tiers run from league - 3 to league, clipped to 0..14: league 5 gives 2 to 5,
// league 15 gives 12 to 14. The captain's tier is league - 1 with the same upper limit.
TEST_F(DropsTest, TiersFollowTheLeague) {
    const struct {
        int league;
        std::set<int> tiers;
        int captainTier;
    } cases[] = {{1, {0, 1}, 0}, {5, {2, 3, 4, 5}, 4}, {15, {12, 13, 14}, 14}, {16, {13, 14}, 14}};
    for (const auto& [league, tiers, captainTier] : cases) {
        LocalData::AvatarLvl = league;
        EXPECT_EQ(Outcomes([] { return InventoryScript::DropHull(kAny, kAny, 0, false).tier; }), tiers) << league;
        EXPECT_EQ(InventoryScript::GetCap().tier, captainTier) << league;
    }
    // A requested tier above the top is lowered to 14 too.
    EXPECT_EQ(InventoryScript::DropCat(20, kAny, false).tier, 14);
}

// In the first league, the cannon drops when asked for by id although it is missing from the open
// draw. The captain does not drop even then: the request falls back to the unlocked cats. No
// gadget is unlocked yet, so an open gadget draw offers all seven.
TEST_F(DropsTest, LockedItemsDropOnlyWhenNothingElseMatches) {
    const auto cats = [](int id) { return Outcomes([id] { return InventoryScript::DropCat(0, id, false).GetId(); }); };
    const auto gadgets = [] { return Outcomes([] { return InventoryScript::DropGadget(0, kAny, false).GetId(); }); };
    EXPECT_THAT(cats(kAny), ElementsAre(1000, 1001, 1002));
    EXPECT_THAT(cats(ItemId::kCannon), ElementsAre(1003));
    EXPECT_THAT(cats(ItemId::kCaptain), ElementsAre(1000, 1001, 1002));
    EXPECT_THAT(gadgets(), ElementsAre(10000, 10001, 10002, 10003, 10004, 10005, 10006));

    LocalData::AvatarLvl = 3;
    EXPECT_THAT(gadgets(), ElementsAre(10001, 10005));
    LocalData::AvatarLvl = 16;
    EXPECT_THAT(cats(kAny), ElementsAre(1000, 1001, 1002, 1003));
}

TEST_F(DropsTest, AHullPaysForSlotsAndShieldInHp) {
    EXPECT_THAT(Outcomes([] { return InventoryScript::DropHull(0, kAny, 1, false).hullData.shield; }),
                ElementsAre(false));

    // The loop below repeats until the shield matches, so it would never end in a league where no
    // shield drops. That is why the league is raised first.
    LocalData::AvatarLvl = 2;
    const auto hpRange = [](int slots, bool rare, bool shield) {
        return RangeOf([=] {
            InventoryItem hull;
            do hull = InventoryScript::DropHull(0, kAny, slots, rare);
            while (hull.hullData.shield != shield);
            return hull.hpFromNominal;
        });
    };
    // The span fits a roll of 0.9 to 1.1 that loses 0.1 for each of two extra slots and 0.1 for
    // the shield. A rare hull with one slot and no shield keeps its full 1.0 to 1.1.
    EXPECT_THAT(hpRange(3, false, true), Spans(0.6f, 0.8f));
    EXPECT_THAT(hpRange(1, true, false), Spans(1.0f, 1.1f));
}

TEST_F(DropsTest, SlotsFallAnywhereUpToTheUnlockedCount) {
    LocalData::MaxSlotsCount = 2;
    const auto layouts = Outcomes([] { return InventoryScript::DropHull(0, kAny, 0, false).hullData.activeSlots; });
    // A slot count of 0 leaves the number to chance. With up to two of four slots active there are
    // 4 layouts with one slot and 6 with two.
    EXPECT_EQ(layouts.size(), 4u + 6u);
}

TEST_F(DropsTest, RareItemsFavourATypeAndRollBetter) {
    // A rare hull favours a cat or gadget type, while a rare gadget favours one of the three hull
    // types.
    EXPECT_THAT(Outcomes([] { return InventoryScript::DropHull(0, kAny, 1, true).rarityType; }),
                ElementsAre(1000, 1001, 1002, 1003, 10000, 10001, 10002));
    EXPECT_THAT(Outcomes([] { return InventoryScript::DropGadget(0, kAny, true).rarityType; }), ElementsAre(0, 1, 2));

    const auto cat = [](bool rare) { return InventoryScript::DropCat(0, kAny, rare); };
    EXPECT_THAT(RangeOf([&] { return cat(false).catData.dmgFromNominal; }), Spans(0.8f, 1.2f));
    EXPECT_THAT(RangeOf([&] { return cat(true).catData.dmgFromNominal; }), Spans(1.0f, 1.2f));
    // Being rare raises the lower end for damage from 0.8 to 1.0, but leaves it at 0.8 for the
    // critical chance.
    EXPECT_THAT(RangeOf([&] { return cat(true).catData.critChanceFromNominal; }).first, FloatNear(0.8f, 0.005f));
}

TEST_F(DropsTest, ARareHullDrawsInAFixedOrder) {
    LocalData::AvatarLvl = 5;
    for (int i = 0; i < kRolls; ++i) {
        // This copy foretells the draws of the coming drop without advancing the shared stream. It
        // has to be taken before DropHull and consume exactly the same draws in the same order, or
        // each later comparison is off.
        engine::RandomStream dice = engine::Random();
        const InventoryItem hull = InventoryScript::DropHull(kAny, kAny, 2, true);

        // The upper bound is excluded for whole numbers, so this gives tiers 2 to 5.
        ASSERT_EQ(hull.tier, dice.Range(2, 6));
        ASSERT_EQ(hull.hullData.id, dice.Range(0, 3));
        PerSlot<bool> slots{true, true};
        dice.Shuffle(slots);
        ASSERT_EQ(hull.hullData.activeSlots, slots);
        ASSERT_EQ(hull.hullData.shield, dice.Range(0, 100) <= 30);
        // Compared for exact equality, so the subtractions must happen in the same order as in the
        // drop: float rounding depends on it.
        ASSERT_EQ(hull.hpFromNominal, dice.Range(1.0f, 1.1f) - 0.1f - (hull.hullData.shield ? 0.1f : 0));
        dice.Range(0, 100);  // whether the second slot costs HP, which it always does
        // An odd number picks a gadget type, an even one a cat type. The second draw has a
        // different range in each case.
        ASSERT_EQ(hull.rarityType, dice.Range(0, 100) % 2 ? 10000 + dice.Range(0, 3) : 1000 + dice.Range(0, 4));
        const int roll = dice.Range(0, 100);
        // The bonuses have chances of 36, 25, 20, 15 and 4 in 100, from the smallest to the
        // largest.
        ASSERT_EQ(hull.rarityBonus, roll < 36   ? 1.05f
                                    : roll < 61 ? 1.1f
                                    : roll < 81 ? 1.15f
                                    : roll < 96 ? 1.2f
                                                : 1.25f);
    }
}

}  // namespace
}  // namespace game
