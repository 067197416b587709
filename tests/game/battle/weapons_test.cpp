/*
 * Fires weapons in a hunt against dummies or in a duel of two ships, lets game time pass through
 * the pilot, and then compares damage, timers and mission counters. Shots are mostly set off by
 * direct calls such as FireAt, so a result depends on the weapon and not on how it was aimed by
 * hand. The later tests are written in terms of a user and an adversary and run twice, with the
 * sides swapped. Grants and reloads run on game time, so the waits between steps are part of each
 * test.
 */
#include "engine/physics/body.h"
#include "game/battle/weapon_test.h"
#include "game/world/enemy_script.h"
#include "game/world/shield_script.h"

namespace game {
namespace {

using namespace engine;

// Dummies stand exactly where the shots are aimed, so taking the dummy away is enough to turn a
// hit into a miss.
constexpr Vec2 kTarget{2, 0.6f};

class Weapons : public WeaponTest {
protected:
    /// Seconds until it holds.
    float TimeUntil(const std::function<bool()>& condition) {
        // The start is kept as a double and narrowed after the subtraction, so rounding falls on
        // the short difference and not on the clock reading.
        const double start = Time::Now();
        // An EXPECT, because an ASSERT can't be used in a function that returns a value. A
        // condition that never holds fails the test here and the time waited is still returned.
        EXPECT_TRUE(pilot.WaitUntil(condition));
        return static_cast<float>(Time::Now() - start);
    }
    // Takes the health away directly, with far more damage than the healths checked here, so that
    // no bullet flies and no hit on the way can disturb the counters.
    static void Kill(const CatSlotScript& slot) { slot.Owner().GetInChildren<HealthScript>()->DecreaseHp(1e6f, 0); }
};

TEST_F(Weapons, ACatHitsItsFavouriteHarderAndACriticalHitDoublesThat) {
    // At the first tier a harpoon deals 35 and 25 more against boats.
    Hunt({.items = {ItemId::kHarpoon}});
    // Has to be set up before the first shot, so that it sees all three.
    const auto used = Watch("Mission_Activate_Harpoon");
    // In the air the harpoon deals its plain 35, in the water 35 + 25 = 60. The critical hit
    // doubles the sum, 60 * 2 = 120. Doubling just the base would give 95.
    const struct {
        int exposure;
        float criticalChance;
        int damage;
    } cases[] = {
        {Exposure::kAir, kNeverCritical, 35}, {Exposure::kWater, kNeverCritical, 60}, {Exposure::kWater, 99, 120}};
    for (auto [exposure, criticalChance, damage] : cases) {
        const Dummy& dummy = AddDummy(kTarget, exposure);
        Weapon(Ship(), 0).CriticalChance = criticalChance;
        FireAt(Weapon(Ship(), 0), kTarget);
        pilot.Wait(2);
        EXPECT_EQ(dummy.Lost(), damage);
        // The next dummy takes the same place, so this one must be gone or it could catch the next
        // shot.
        dummy.Owner().Destroy();
    }
    EXPECT_EQ(used(), 3);
    EXPECT_EQ(Counters().ShotsCount, 0) << "only shots by hand count";
}

TEST_F(Weapons, TheOpponentIsReadyASecondSoonerAndAStunTakesSix) {
    Duel({.tier = 5});
    BaseWeaponScript& theirs = *Opponent().CapSlot->Weapon;
    // Asks for an attack again and again until one is accepted. The flag then cuts the call short,
    // so that a further check can't start a second attack.
    const auto untilNextShot = [&](BaseWeaponScript& cat) {
        bool accepted = false;
        return TimeUntil([&] { return accepted = accepted || cat.Attack({0, 20}, 0.25f, nullptr); });
    };

    FireAt(theirs, {0, 20});
    EXPECT_NEAR(untilNextShot(theirs), 3, 0.05f);
    FireAt(Captain(), {0, 20});
    EXPECT_FALSE(Captain().Attack());
    // The captain's reload clears after 3 s and an attack is accepted 1 s after that, 4 s from
    // shot to shot. The opponent's was accepted after 3 s.
    EXPECT_NEAR(TimeUntil([] { return !Captain().IsReloading(); }), 3, 0.05f);
    EXPECT_NEAR(untilNextShot(Captain()), 1, 0.05f);

    // The wait above ended as an attack was accepted, so the stun arrives while that attack is
    // still aiming.
    Captain().Stun();
    EXPECT_NEAR(TimeUntil([] { return !Captain().IsReloading(); }), 6, 0.05f);
    EXPECT_TRUE(Shots().empty()) << "the stun broke off its aim";
}

TEST_F(Weapons, APiercingShotHurtsThreeTargetsAndAStunShotDazesEach) {
    Hunt({.items = {ItemId::kSniper}});
    BaseWeaponScript& sniper = Weapon(Ship(), 0);
    sniper.Damage = 100;
    std::vector<const Dummy*> row;
    // The dummies stand at the sniper's own height, so one level shot towards the last of them
    // crosses the others first.
    for (float x : {0.f, 1.f, 2.f, 3.f}) row.push_back(&AddDummy({x, sniper.Owner().Position().y}));

    Ship().ActivateBreakThroughShots(1);
    Ship().ActivateStunShots(1);
    FireAt(sniper, row.back()->Owner().Position());
    pilot.Wait(2);
    // The first target takes the full 100 and the next two take half. The fourth gets nothing, as
    // the bullet is spent after three.
    const int lost[] = {100, 50, 50, 0};
    for (size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(row[i]->Lost(), lost[i]) << i;
        EXPECT_EQ(row[i]->stuns, i < 3) << i;
    }

    // The same bullets come out of the pool again, plain.
    for (int shot = 0; shot < 4; ++shot) FireAt(sniper, row.back()->Owner().Position());
    pilot.Wait(2);
    // The four plain shots all stop at the first dummy: 100 + 4 * 100 = 500. A bullet that kept
    // its old piercing or stun would show in the second dummy's loss or in the stun count.
    EXPECT_EQ(row[0]->Lost(), 500);
    EXPECT_EQ(row[0]->stuns, 1);
    EXPECT_EQ(row[1]->Lost(), 50);
}

TEST_F(Weapons, ATripleShotSpreadsAndEachPartDealsHalf) {
    Hunt({});
    Ship().ActivateMultishot(60);
    pilot::FireCaptain(pilot, 0);
    std::vector<float> speeds;
    for (const auto* shot : Shots()) speeds.push_back(shot->Owner().Get<Body>()->velocity.x / 7.92f);
    ASSERT_EQ(speeds.size(), 3u);
    // The order in which Shots() lists the parts is of no interest, so they are sorted before
    // being compared with 0.8, 1.0 and 1.2.
    std::ranges::sort(speeds);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(speeds[i], 0.8f + 0.2f * i, 0.01f);

    pilot.Wait(3);
    // Added after the first volley has had time to leave, so that it can't add to their losses.
    // One part of 40 / 2 = 20 should reach each; two parts on one dummy would show as 40.
    const Dummy* dummies[] = {&AddDummy({3, -2}), &AddDummy({3, 0}), &AddDummy({3, 2})};
    Captain().Damage = 40;
    FireAt(Captain(), {3, 0});
    pilot.Wait(2);
    for (const Dummy* dummy : dummies) EXPECT_EQ(dummy->Lost(), 20);
}

TEST_F(Weapons, AVolleyBreaksTheComboOnlyIfAllOfItMisses) {
    Hunt({});
    Ship().ActivateMultishot(60);
    Ship().ComboMultiplier({}, false);
    const Dummy& dummy = AddDummy(kTarget);
    FireAt(Captain(), kTarget);
    // The combo is read once the whole volley is gone, since the parts still flying could change
    // the outcome.
    ASSERT_TRUE(pilot.WaitUntil([] { return Shots().empty(); }));
    EXPECT_EQ(dummy.hits, 1);
    EXPECT_EQ(Ship().Combo(), 1);
    EXPECT_EQ(Counters().HitsCount, 3);

    dummy.Owner().Destroy();
    FireAt(Captain(), kTarget);
    ASSERT_TRUE(pilot.WaitUntil([] { return Shots().empty(); }));
    EXPECT_EQ(Ship().Combo(), 0);
    // Without the dummy the same volley adds 2 instead of 3. The difference is the one part that
    // had hit the dummy.
    EXPECT_EQ(Counters().HitsCount, 5);
}

TEST_F(Weapons, TheOpponentsFallenCountOnceAndOursReturnWithoutStaleModifiers) {
    Duel({.items = {ItemId::kCannon, ItemId::kBandolierStun, ItemId::kPigGeneratorMk1}});
    const auto cats = Watch("Mission_Destroy_Cats");
    const auto belts = Watch("Mission_Destroy_Bandoliers");
    const auto generators = Watch("Mission_Destroy_Generators");

    Ship().ActivateMultishot(1);
    // Our cat falls while the triple shot is granted and is still down when it ends. Once healed
    // it must be back at one bullet, although it was out of action when the grant ran out.
    Kill(*Ship().CatSlots[0]);
    pilot.Wait(2);
    EXPECT_FALSE(Weapon(Ship(), 0).Attack());
    Weapon(Ship(), 0).Heal();
    EXPECT_EQ(Weapon(Ship(), 0).Multishot(), 1);

    for (int slot = 0; slot < 3; ++slot) Kill(*Opponent().CatSlots[slot]);
    EXPECT_FALSE(Opponent().Dead);
    Kill(*Opponent().CapSlot);
    EXPECT_TRUE(Opponent().Dead);
    // The cat in slot 0 and the captain make two. Our own cat, killed above, would make it three
    // if it counted.
    EXPECT_EQ(cats(), 2);
    EXPECT_EQ(belts(), 1);
    EXPECT_EQ(generators(), 1);
}

TEST_F(Weapons, AWreckCatchesTheShotsThatWouldHaveHitTheHullBehindIt) {
    Duel({.items = {ItemId::kCannon}});
    const CatSlotScript& slot = *Opponent().CatSlots[0];
    Kill(slot);
    ASSERT_FALSE(Opponent().Dead) << "the captain fights on";
    const HealthScript& hull = *Opponent().hpScript;
    // Read after the kill, so that the comparison below covers nothing but the shot.
    const int hp = hull.CurrentHp();

    FireAt(Captain(), slot.Owner().GetInChildren<HealthScript>()->Owner().Position());
    ASSERT_TRUE(pilot.WaitUntil([] { return Shots().empty(); }));
    // The unchanged hull alone would prove little, since a miss leaves it unchanged too.
    EXPECT_EQ(Counters().HitsCount, 1) << "it hit something";
    EXPECT_EQ(hull.CurrentHp(), hp);
}

/// A gadget in slot 0 and a cat in slot 1, used by our tap or by the opponent's automatic attack.
class Gadgets : public Weapons, public testing::WithParamInterface<bool> {
protected:
    // True lets the opponent use the gadget, false lets us. User() and Other() swap with it, so
    // that one test body serves both sides.
    static bool Theirs() { return GetParam(); }
    static PlayerScript& User() { return Theirs() ? Opponent() : Ship(); }
    static PlayerScript& Other() { return Theirs() ? Ship() : Opponent(); }

    // Expects a gadget that is ready. The tap is made for both sides: it must set off ours and
    // leave theirs alone, which then attacks by a direct call. Either way the gadget ends up
    // reloading, so a second attack is refused.
    void Use(BaseWeaponScript& gadget, Vec2 pixel) {
        pilot.Tap(pixel);
        EXPECT_EQ(gadget.IsReloading(), !Theirs()) << "a tap works our gadgets only";
        if (Theirs()) {
            EXPECT_TRUE(gadget.Attack({}, 0.25f, nullptr));
        }
        EXPECT_EQ(Ship().ShootToStart, Theirs()) << "a tap starts the duel";
        EXPECT_FALSE(gadget.Attack());
    }
    void Use(int slot) { Use(Weapon(User(), slot), PlaceOf(*User().CatSlots[slot])); }
};
// The empty prefix keeps the suite's name plain, and the lambda makes the runs end in "Ours" or
// "Theirs" instead of a number.
INSTANTIATE_TEST_SUITE_P(, Gadgets, testing::Bool(), [](const auto& side) { return side.param ? "Theirs" : "Ours"; });

TEST_P(Gadgets, EachBandolierGrantsItsOwnShotsForAWhile) {
    Duel({.items = {ItemId::kBandolierStun, ItemId::kBandolierMulti, ItemId::kBandolierPiercing}});
    const auto used = Watch("Mission_Activate_Bandolier");
    const BaseWeaponScript& cat = *User().CapSlot->Weapon;
    const auto granted = [&] { return std::array{cat.IsStun(), cat.Multishot() == 3, cat.IsBreakThrough()}; };
    for (int slot = 0; slot < 3; ++slot) {
        Use(slot);
        EXPECT_EQ(granted(), (std::array{slot == 0, slot == 1, slot == 2}));
        // The grants last 3, 4 and 5 s in slot order. Waiting for the end of each also clears the
        // way for the next, so the check above can demand exactly one.
        EXPECT_NEAR(TimeUntil([&] { return !granted()[slot]; }), 3 + slot, 0.1f);
    }
    EXPECT_EQ(used(), Theirs() ? 0 : 3);
    EXPECT_EQ(Counters().ShotsCount, 0);
}

TEST_P(Gadgets, ASecondBeltAddsItsTimeToWhatIsLeftOfTheFirst) {
    Duel({.items = {ItemId::kBandolierStun, ItemId::kBandolierStun}});
    const BaseWeaponScript& cat = *User().CapSlot->Weapon;
    Use(0);
    pilot.Wait(1);
    Use(1);
    // One of the first belt's 3 s is over, so 2 are left and the second adds 3, which makes 5. A
    // belt that merely restarted the time would give 3.
    EXPECT_NEAR(TimeUntil([&] { return !cat.IsStun(); }), 2 + 3, 0.1f);
}

TEST_P(Gadgets, BerserkMakesEveryCatFireEvenInMidReload) {
    Duel({.tier = 3, .items = {ItemId::kBerserk, ItemId::kCannon, ItemId::kTorpedo}});
    FireAt(Weapon(User(), 1), Other().Owner().Position());
    Use(0);
    pilot.Wait(0.5f);
    // One shot from FireAt, then one each from the cannon, the torpedo and the captain. The cannon
    // had just fired, so the fourth shot proves that its reload was overridden.
    EXPECT_EQ(Shots().size(), 4u);
}

TEST_P(Gadgets, EachGeneratorHatchesAPigForItsSide) {
    Duel({.items = {ItemId::kPigGeneratorDoctor, ItemId::kPigGeneratorMk1, ItemId::kPigGeneratorMk2}});
    for (size_t slot = 0; slot < 3; ++slot) {
        Use(static_cast<int>(slot));
        // Fetched anew in each round, since the list grows by one pig and the newest is expected
        // at its end.
        const auto pigs = Scenes::Get().NewestRoot().GetAllInChildren<EnemyScript>();
        ASSERT_EQ(pigs.size(), slot + 1);
        const int hp[] = {53, 43, 64};
        EXPECT_EQ(pigs.back()->hpScript->CurrentHp(), hp[slot]);
        EXPECT_EQ(pigs.back()->hpScript->Owner().layer, Layer(Theirs() ? "Enemy" : "Player"));
    }
}

TEST_P(Gadgets, TheShieldTakesTheHitsUntilItBurstsOrRunsOut) {
    Duel({.shield = true});
    ShieldScript& shield = *User().shieldScript;
    const HealthScript& hull = *User().hpScript;
    // The shield is not in a slot, so its place on the screen is worked out from its object.
    const auto tap = [&] { Use(shield, Camera::Main()->WorldToScreen(User().Owner().Find("Shield")->Position())); };

    tap();
    FireAt(*Other().CapSlot->Weapon, User().Owner().Position());
    pilot.Wait(2);
    EXPECT_TRUE(hull.isShieldActivated);
    // With the 2 s already waited, the shield lasts about 2.7 s when no hit bursts it.
    EXPECT_NEAR(TimeUntil([&] { return !hull.isShieldActivated; }), 0.7f, 0.1f);
    EXPECT_EQ(hull.HpPercent(), 1);

    // Gives the shield time to become ready again, which Use() needs.
    pilot.Wait(13.5f);
    tap();
    // Strong enough to burst the shield within the next 2 s, before it would run out by itself.
    // The hull stays full, so nothing of the 60 passes through, and the shield can be used again
    // later.
    Other().CapSlot->Weapon->Damage = 60;
    FireAt(*Other().CapSlot->Weapon, User().Owner().Position());
    pilot.Wait(2);
    EXPECT_FALSE(hull.isShieldActivated);
    EXPECT_EQ(hull.HpPercent(), 1);
    EXPECT_TRUE(shield.IsAlive());
}

}  // namespace
}  // namespace game
