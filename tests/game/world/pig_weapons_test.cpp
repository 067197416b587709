/*
 * Places pigs before the ship and counts what their weapons do to it, to each other and to the
 * pools. Hits are read from drops in the ship's hit points, and the shots in flight from what is
 * out of the pools. Most tests use a wave built by Send or Place; the parameterised one plays a
 * real adventure up to a chosen wave and checks that it comes to an end.
 */
#include "engine/physics/body.h"
#include "game/battle/cat_slot_script.h"
#include "game/modes/level_complete_menu.h"
#include "game/world/enemy_shot_script.h"
#include "game/world/move_enemy_script.h"
#include "game/world/pig_test.h"
#include "game/world/weapon_script.h"

using namespace game;

namespace {

class PigWeapons : public PigTest {
protected:
    // Reads the first weapon found on the pig, after the level's value and the pig's extra have
    // been put together.
    static float DamageOf(const EnemyScript& pig) { return pig.Owner().GetInChildren<WeaponScript>()->Damage(); }

    /// Hits on the hull in that time.
    int CountHits(float seconds) {
        int hits = 0, hp = ShipHp();
        // The condition never holds, so the wait runs its full time and serves as a loop that
        // looks at the hull again and again.
        EXPECT_FALSE(pilot.WaitUntil(
            [&] {
                // exchange stores the new value and returns the old one, so a fall from 500 to 490
                // counts as one hit. Two hits between two looks count as one, and a rise counts as
                // none.
                hits += std::exchange(hp, ShipHp()) > ShipHp();
                return false;
            },
            seconds));
        return hits;
    }

    /// Each kind, from its lane, hits that hull, and none of its shots stays out of the pool.
    void ExpectThreats(int hull, const std::vector<std::pair<const char*, float>>& pigs) {
        Begin(hull);
        for (auto [kind, lane] : pigs) {
            Place(kind, {3, lane});
            EXPECT_GT(CountHits(20), 0) << kind;
            // Placing another pig withdraws the gunner. What it had fired gets 8 s to land or
            // leave before the search for leftovers.
            Place("Rammer", {4, -0.5f});
            pilot.Wait(8);
            EXPECT_EQ(engine::Scenes::Get().Find<EnemyShotScript>(), nullptr) << kind;
        }
    }
};

TEST_F(PigWeapons, EveryGunnerCanHitTheBoat) {
    ExpectThreats(ItemId::kBoat, {{"LittleShip", -0.5f},
                                  {"BarrelThrower", -0.5f},
                                  {"Lobster", -0.5f},
                                  {"Crow", 1.6f},
                                  {"Airship", 1.6f},
                                  {"Gull", 2.6f},
                                  {"Shark", -1.5f},
                                  {"Shark", -2.6f},
                                  {"Octopus", -1.5f},
                                  {"Cthulhu", -2.6f},
                                  {"Dynamic", -0.5f}});
}

TEST_F(PigWeapons, DiversLobbersAndGullsCanHitTheSubmarine) {
    // Lanes differ with the hull: the Gull, at 2.6 against the boat, flies at 1.6 here.
    ExpectThreats(ItemId::kSubmarine, {{"Lobster", -0.5f},
                                       {"BarrelThrower", -0.5f},
                                       {"Gull", 1.6f},
                                       {"Shark", -2.6f},
                                       {"Octopus", -2.6f},
                                       {"Cthulhu", -1.5f},
                                       {"Dynamic", -0.5f}});
}

TEST_F(PigWeapons, FliersAndLobbersCanHitTheAirship) {
    ExpectThreats(ItemId::kAirship, {{"Crow", 1.6f},
                                     {"Airship", 1.6f},
                                     {"Gull", 0.6f},
                                     {"Lobster", -0.5f},
                                     {"BarrelThrower", -0.5f},
                                     {"Cthulhu", -1.5f}});
}

TEST_F(PigWeapons, AGunNeverMissesItsTurn) {
    Begin();
    Place("LittleShip", {-0.5f, -0.5f});
    // The count starts with the first ball in the air. A single missed turn would make it 9 hits
    // in place of 10.
    ASSERT_TRUE(pilot.WaitUntil([] { return InPlay("PigCannonball") > 0; }));
    EXPECT_EQ(CountHits(39), 10);
}

TEST_F(PigWeapons, AMachineGunSpreadsItsDamageOverFourBullets) {
    Begin();
    // Even 10 - 9 = 1, shared among four bullets, leaves each at 1 and not at 0.25.
    EXPECT_EQ(DamageOf(Place("Gull", {3, 1.6f}, R"(dmg="-9")")), 1);
    // The level's 10 shared by four bullets.
    EXPECT_FLOAT_EQ(DamageOf(Place("Gull", {3, 1.6f})), 2.5f);
    EXPECT_EQ(CountHits(4), 4);
    // Each of the four was counted as a hit, so none may still be flying.
    EXPECT_EQ(InPlay("EnemyMachineShot"), 0);
}

TEST_F(PigWeapons, AVolleyIsThreeRocketsAndACatsShotDownsOne) {
    Begin();
    Place("Cthulhu", {4, -2.6f}, R"(volleys="true")");
    ASSERT_TRUE(pilot.WaitUntil([] { return InPlay("PigRocket") > 0; }));
    // Long enough for the whole volley to be out, but none of it may have landed yet.
    pilot.Wait(1.8f);
    ASSERT_EQ(InPlay("PigRocket"), 3);
    // Spawned right on top of a rocket, so that they touch within the next two steps.
    PoolsManager::Spawn("CatCannonball", At(*engine::Scenes::Get().Find<EnemyShotScript>()));
    pilot.Step(2);
    EXPECT_LT(InPlay("PigRocket"), 3);
}

TEST_F(PigWeapons, ABomberDropsOneBombOnTheShip) {
    Begin();
    // Bombs start from the level's bomb damage of 25, not from the 10 of the guns. A negative
    // extra does not lower it, while 4 more make 29.
    EXPECT_EQ(DamageOf(Place("Bomber", {3, 2.6f}, R"(dmg="-2")")), 25);
    EnemyScript& bomber = Place("Bomber", {0, 2.6f}, R"(dmg="4" speed="1")");
    EXPECT_EQ(DamageOf(bomber), 29);
    // One bomb for the whole pass, even though the bomber stays over the ship for a while.
    EXPECT_EQ(CountHits(4.5f), 1);
    // Its bomb is spent, so its death may not let another one fall.
    Kill(bomber);
    EXPECT_EQ(InPlay("LooseBomb"), 0);
}

TEST_F(PigWeapons, AMinerSendsOneMineUpIntoTheShip) {
    Begin();
    Place("SubMiner", {0, -2.6f}, R"(speed="1")");
    // The mine has to rise from the lane at -2.6 to the hull, and there is no second one.
    EXPECT_EQ(CountHits(6), 1);
}

TEST_F(PigWeapons, AShotBombersBombFallsOnThePigBelow) {
    Begin();
    // The extra cancels the crash damage, 40 - 40 = 0, so touching the bomber costs the Rammer
    // nothing. What it loses, 100 - 25 = 75, comes from the bomb alone.
    Send(R"(speed="0")", R"(<pig kind="Bomber" at="3 2.6" crashDmg="-40"/><pig kind="Rammer" at="3 -0.5"/>)");
    pilot.Step(2);
    Kill(Pig(0));
    pilot.Wait(1.5f);
    EXPECT_EQ(Pig(1).hpScript->CurrentHp(), kHp - kBombDmg);
}

TEST_F(PigWeapons, AShotMinersMineFloatsUntilItIsShotOrSinks) {
    Begin();
    // The same start with two endings: shot, the mine goes off and hurts the boat 1.5 away; left
    // alone, it sinks and does no harm.
    for (const bool shot : {true, false}) {
        Send(R"(speed="0")", R"(<pig kind="SubMiner" at="0 -2.6"/><pig kind="Rammer" at="1.5 -0.5"/>)");
        EnemyScript& boat = Pig(1);
        pilot.Step(2);
        Kill(Pig(0));
        pilot.Wait(3);
        // After 3 s the dead miner's mine must still be there, risen to the surface.
        ASSERT_EQ(InPlay("LooseMine"), 1);
        const engine::Vec2 place = Named("LooseMine").Position();
        EXPECT_NEAR(place.y, -0.5f, 0.1f);
        if (shot) PoolsManager::Spawn("CatCannonball", place);
        // A shot mine is gone within a second, one left alone within eleven.
        pilot.Wait(shot ? 1 : 11);
        EXPECT_EQ(InPlay("LooseMine"), 0);
        // Compares two truths: the boat has lost points exactly when the mine was shot.
        EXPECT_EQ(boat.hpScript->CurrentHp() < kHp, shot);
    }
}

TEST_F(PigWeapons, ADoctorHealsTheLivingPigsOfItsWave) {
    Begin();
    Send(R"(speed="0")", R"(<pig kind="Doctor" at="4 -0.5"/><pig kind="Rammer" at="1 -0.5"/>)");
    // At 96 the doctor lacks less than one dose of 10, which shows that healing stops at the
    // maximum.
    Hit(Pig(0), 4);
    Hit(Pig(1), 50);
    // One dose takes the Rammer from 50 to 60 within 3.1 s, and the next from 60 to 70.
    ASSERT_TRUE(pilot.WaitUntil([] { return Pig(1).hpScript->CurrentHp() == 60; }, 3.1f));
    EXPECT_EQ(Pig(0).hpScript->CurrentHp(), kHp);
    pilot.Wait(3.1f);
    EXPECT_EQ(Pig(1).hpScript->CurrentHp(), 70);
}

/// An adventure's wave, the pigs that the crew sink before they are wrecks themselves, and those whose one bomb or mine
/// has gone wide.
struct LoneCaptainCase {
    // The last two lists hold kinds of pig by object name, so an entry applies to every pig of
    // that kind in the wave.
    int level, tier;
    const char* wave;
    std::vector<std::string> sunk, spent = {};
};

/// Once its crew are wrecks, they catch every lob meant for the ship. A wave whose doctors heal faster than a lone
/// captain hits its pigs, and whose other pigs cannot get past the wrecks, would then go on for ever: one side or the
/// other must win. The captain is a newcomer's, the weakest there is.
class WithTheCaptainAlone : public PigWeapons, public testing::WithParamInterface<LoneCaptainCase> {};

TEST_P(WithTheCaptainAlone, AWaveEnds) {
    const auto& [level, tier, waveName, sunk, spent] = GetParam();
    LocalData::CapShotTutorCompletEventSent = true;
    // Nobody steers this fight, so the captain must fire by himself, and neither lesson may stop
    // the game.
    LocalData::AutoFight = LocalData::AutoFightTutorComplete = true;
    pilot::FitShip({.tier = tier, .items = {ItemId::kSniper, ItemId::kSniper}});
    pilot::StartFight(pilot, Fight::kAdventure, level);
    // The waves before it go down at once.
    ASSERT_TRUE(pilot.WaitUntil(
        [&] {
            // The condition also acts: it kills off each wave that is not the one sought, then
            // holds once the right one has all its pigs.
            const PigPatternScript* wave = Driver().CurrentPatternScript.Get();
            if (wave && wave->Owner().name == waveName) return Pigs().size() == wave->EnemiesInPattern.size();
            // Goes over a copy, because killing a pig can change the list itself.
            for (EnemyScript* pig : std::vector(Pigs().begin(), Pigs().end()))
                if (!pig->Dead) Kill(*pig);
            return false;
        },
        60));
    // Slots without a weapon are passed over. Taking the points off directly makes wrecks at once,
    // whatever shields the crew have.
    for (const auto& cat : Ship().CatSlots)
        if (cat->Weapon) cat->Owner().GetInChildren<HealthScript>()->DecreaseHp(1e6f, 0);
    // They halt when the last one listed does.
    ASSERT_TRUE(pilot.WaitUntil([] { return Pigs().back()->moveScript->MovementVector().x == 0; }));
    // Stands for a bomb or mine already dropped in vain: the pig stays in the fight but does not
    // attack.
    for (EnemyScript* pig : Pigs())
        if (std::ranges::count(spent, pig->Owner().name))
            for (WeaponScript* weapon : pig->Owner().GetAllInChildren<WeaponScript>()) weapon->CancelAutoAttack();
    // A shield turns shots away for one second in three.
    ASSERT_TRUE(pilot.WaitUntil([&] {
        // Done only after a pass that finds none of these pigs left, so a kill that a shield
        // turned away is tried again.
        bool sinking = false;
        for (EnemyScript* pig : std::vector(Pigs().begin(), Pigs().end()))
            if (std::ranges::count(sunk, pig->Owner().name)) {
                Kill(*pig);
                sinking = true;
            }
        return !sinking;
    }));
    // A snapshot of this wave, since the list goes on to hold the pigs of later ones. A reference
    // that has become empty counts as a dead pig.
    const std::vector<engine::Ref<EnemyScript>> pigs(Pigs().begin(), Pigs().end());

    constexpr float kLongEnough = 240;
    EXPECT_TRUE(pilot.WaitUntil(
        [&] { return Ship().Dead || std::ranges::all_of(pigs, [](const auto& pig) { return !pig || pig->Dead; }); },
        kLongEnough));
}

// The adventure levels, as passed to StartFight, in which the waves below appear.
constexpr int kFieldHospital = 9, kThingsInTheDeep = 11, kMinefield = 14;
INSTANTIATE_TEST_SUITE_P(
    AdventureWaves, WithTheCaptainAlone,
    testing::Values(LoneCaptainCase{kFieldHospital, 4, "second_opinion", {}},
                    LoneCaptainCase{kFieldHospital, 4, "second_opinion", {"Crow"}},
                    LoneCaptainCase{kThingsInTheDeep, 5, "horror_and_doctor", {"Cthulhu"}, {"Bomber"}},
                    LoneCaptainCase{kMinefield, 8, "powder_sandwich", {"Shark", "Lobster"}, {"SubMiner", "Bomber"}}),
    [](const auto& info) {
        // Test names have to be unique. The first two cases share a wave and become second_opinion
        // and second_opinion_less_Crow.
        std::string name = info.param.wave;
        for (const std::string& pig : info.param.sunk) name += "_less_" + pig;
        return name;
    });

TEST_F(PigWeapons, InTheFirstAdventureTheyFireOneAtATimeAndNeverToSink) {
    Begin();
    Send(R"(speed="0")", R"(<repeat x="2 3.2 4.4"><pig kind="LittleShip" at="{x} -0.5" dmg="20"/></repeat>)");
    // Begin has started a hunt. These two settings make the pigs behave as in the first adventure,
    // so they must come after it.
    LocalData::FightMode = Fight::kAdventure;
    LevelCompleteMenu::CurrentAdvantureNum = 0;
    const auto flying = [] {
        const auto shots = engine::Scenes::Get().NewestRoot().GetAllInChildren<EnemyShotScript>();
        // Counts only shots whose body is being simulated, so one that is out but not yet moving
        // is no shot in flight.
        return std::ranges::count_if(
            shots, [](auto* shot) { return shot->Owner().template Get<engine::Body>()->Simulated(); });
    };
    const int before = ShipHp();
    EXPECT_FALSE(pilot.WaitUntil([&] { return flying() > 1; }, 15));
    // Shots did hit during that time, so the check before it did not pass just because nobody
    // fired.
    EXPECT_LT(ShipHp(), before);

    // Clears the air first, so that an earlier shot cannot be taken for a new one.
    ASSERT_TRUE(pilot.WaitUntil([&] { return flying() == 0; }));
    // Takes off whatever lies above 60, so the ship has exactly 60 points left. From then on the
    // three must hold their fire for 10 s.
    Ship().hpScript->DecreaseHp(static_cast<float>(ShipHp() - 60), WeaponId::kCannon);
    EXPECT_FALSE(pilot.WaitUntil([&] { return flying() > 0; }, 10));
}

}  // namespace
