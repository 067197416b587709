/*
 * Sends waves written as markup into a running hunt and checks how a wave sets up, moves and ends,
 * and how each pig moves within it. PigPattern and PigMovement are both the PigTest fixture under
 * names that group the tests. Begin comes first in each test, since it starts the hunt and sets
 * the level's values that the expected numbers build on. Pigs() lists the living pigs in the order
 * of the markup, so the indices move up when one is killed.
 */
#include "game/world/base_movement_modifier.h"
#include "game/world/pig_test.h"
#include "support/expected_errors.h"

using namespace game;

namespace {

using PigPattern = PigTest;
using PigMovement = PigTest;

TEST_F(PigPattern, AddsEachPigsExtrasToTheLevelsValues) {
    Begin();
    const auto& wave = Send(R"(speed="0.3")", R"(<pig kind="Crow" at="-2 1.6" hp="50" dmg="3" crashDmg="4" speed="0.9"/>
                                                 <pig kind="Shark" at="1 -1.5"/>)",
                            8);
    EXPECT_EQ(wave.EnemiesInPattern, (std::vector<std::string>{"Crow", "Shark"}));
    EXPECT_EQ(wave.PatternWidth, 6);
    const auto stats = [](const EnemyScript& pig) {
        return std::tuple(pig.hpScript->CurrentHp(), pig.Dmg, pig.CollideDmg, pig.GetCurrentSpeed());
    };
    // The level's 100, 10 and 40 plus the extras 50, 3 and 4 make 150, 13 and 44. Speed is no
    // extra: the pig's 0.9 replaces the wave's 0.3. The second pig has no extras and shows the
    // plain values.
    EXPECT_EQ(stats(Pig(0)), std::tuple(150, 13, 44, 0.9f));
    EXPECT_EQ(stats(Pig(1)), std::tuple(100, 10, 40, 0.3f));
}

TEST_F(PigPattern, HaltsWhenItsLastPigIsInAndThenHurriesItsLoneBombers) {
    Begin();
    auto& wave = Send(R"(stops="true" speed="2")", R"(<pig kind="Bomber" at="-1 2.6"/><pig kind="Bomber" at="-2.5 1.6"/>
                                                      <pig kind="Rammer" at="1 -0.5"/>)",
                      8);
    pilot.Wait(4);
    // The Rammer is listed last and starts at 8 + 1 = 9. Once it gets to the stop line the whole
    // wave halts, bombers included.
    EXPECT_NEAR(At(Pig(2)).x, 4.05f, 0.15f);
    EXPECT_EQ(Pig(0).GetCurrentSpeed(), 0);

    for (const float speed : {0.6f, 1.2f}) {
        // Takes the Rammer first and the second Bomber next, so Pig(0) stays the same bomber while
        // those around it die. It sets off at 0.6 and goes on at 1.2 when it is the last.
        Kill(*Pigs().back());
        pilot.Wait(2.75f);
        EXPECT_FLOAT_EQ(Pig(0).GetCurrentSpeed(), speed);
    }
    Kill(Pig(0));
    // The wave stays current for 2.6 s after its last pig and must be replaced by 2.8 s.
    pilot.Wait(2.6f);
    EXPECT_EQ(Driver().CurrentPatternScript, &wave);
    pilot.Wait(0.2f);
    EXPECT_NE(Driver().CurrentPatternScript, &wave);
    EXPECT_FALSE(wave.Owner().Active());
}

TEST_F(PigPattern, TheFightGoesOnAfterAnEmptyWaveOrOneWhosePigsRunOut) {
    Begin();
    // Send waits for as many pigs as the wave lists, here none, so it returns at once. The pigs
    // awaited next belong to the wave that follows.
    auto& empty = Send("", "");
    ASSERT_TRUE(pilot.WaitUntil([] { return !Pigs().empty(); }, 2));
    EXPECT_FALSE(empty.Owner().Active());

    auto& starved = Send("", R"(<pig kind="Gull" at="4 1.6" move="Sway"/>)");
    // Withdrawn at once. Its Gull and Sway have to be back in their pools as well for the sum
    // below to come to 0.
    starved.DespawnSelf();
    AddTemplates(R"(<template name="Starved"><PigPatternScript><pig kind="Gull" at="4 1.6" move="Sway"/>
                    <pig kind="Marlin" at="4 -1.5" move="Circle"/></PigPatternScript></template>)");
    PoolsManager::CreatePool(engine::Template("Starved"));
    // The Gull can still be spawned and the Marlin cannot, so the wave fails halfway through.
    PoolsManager::RemovePool("Marlin");
    const ExpectedErrors errors;
    // Spawned directly, because Send would wait for two pigs that can never both arrive.
    PoolsManager::Spawn<PigPatternScript>("Starved")->Reset(false);
    pilot.Wait(0.5f);
    // What was already made for the failed wave must go back too, down to the movement modifiers.
    EXPECT_EQ(InPlay("Starved") + InPlay("Gull") + InPlay("Sway") + InPlay("Circle"), 0);
    EXPECT_TRUE(pilot.WaitUntil([] { return !Pigs().empty(); }, 2));
}

TEST_F(PigPattern, DealsStartArgumentsOutAlikeEveryTime) {
    Begin();
    const struct {
        std::string settings;
        std::vector<float> starts;
    } cases[] = {
        {R"(shouldIncreaseStartArgument="true" MaxArgument="3" DoNotCountEnemies="0")", {0, 1, 2}},
        {R"(shouldIncreaseStartArgument="true")", {0, 0.5f, 1}},
        {R"(shouldIncreaseStartArgument="true" DoNotCountEnemies="3")", {0, 1, 2}},
        {R"(shouldOppositeStartArgument="true" MaxArgument="2")", {0, 2, 0}},
        {R"(shouldOppositeStartArgument="true" sameStartArgument="true" startArgument="0.5")", {0.5f, 0.5f, 0.5f}},
    };
    // The counter gives each row's template a name, and so a pool, of its own.
    for (int n = 0; const auto& [settings, starts] : cases) {
        const std::string move = fmt::format("Move{}", ++n);
        AddTemplates(fmt::format(R"(<template name="{}"><SinUpDownMoveModifier {}/></template>)", move, settings));
        PoolsManager::CreatePool(engine::Template(move));
        // The pigs are exact copies, so a start argument can differ only through the place in the
        // wave.
        const std::string pig = fmt::format(R"(<pig kind="Crow" at="9 1" move="{}"/>)", move);
        // The short wave leaves the pool in another order.
        for (const std::string& pigs : {pig + pig + pig, pig, pig + pig + pig}) {
            Send("", pigs);
            // Runs over the pigs in play, so the wave of one checks just the first expected value.
            for (size_t i = 0; i < Pigs().size(); ++i)
                EXPECT_EQ(Pigs()[i]->Owner().GetInChildren<BaseMovementModifier>()->startArgument, starts[i])
                    << settings;
        }
    }
}

TEST_F(PigMovement, EachModifierTracesItsPath) {
    Begin();
    // Offsets from the start. A speed of 0.5 carries the pig 0.5 to the left each second, and the
    // modifier adds its own path. With amplitude 2 the height is 2 sin(1) = 1.68 and then 2 sin(2)
    // = 1.82; the swing to the side gives sin(1) - 0.5 = 0.34 and then sin(2) - 1 = -0.09.
    const struct {
        std::string modifier;
        engine::Vec2 afterOneSecond, afterTwo;
    } cases[] = {
        {R"(SimpleUpDownMoveModifier yDirection="true")", {-0.5f, 1}, {-1, -1}},
        {R"(SinUpDownMoveModifier amplitudeY="2")", {-0.5f, 1.68f}, {-1, 1.82f}},
        {"SinLeftRightMoveModifier", {0.34f, 0}, {-0.09f, 0}},
        {R"(CircleMoveModifier clockWise="true")", {0.34f, 0.54f}, {-0.09f, -0.42f}},
        {"CircleMoveModifier", {-1.34f, 0.54f}, {-1.91f, -0.42f}},
    };
    for (int n = 0; const auto& [modifier, afterOneSecond, afterTwo] : cases) {
        const std::string move = fmt::format("Move{}", ++n);
        AddTemplates(fmt::format(R"(<template name="{}"><{}/></template>)", move, modifier));
        PoolsManager::CreatePool(engine::Template(move));
        const engine::Vec2 start{3, 1};
        EnemyScript& pig = Place("Crow", start, fmt::format(R"(speed="0.5" move="{}")", move));
        pilot.Wait(1);
        EXPECT_LT(Distance(At(pig) - start, afterOneSecond), 0.07f) << modifier;
        pig.Stun();
        // Three seconds pass but the path gets just one further, because the stun takes two of
        // them. The pig must go on from where it stopped and not skip ahead.
        pilot.Wait(3);
        EXPECT_LT(Distance(At(pig) - start, afterTwo), 0.07f) << modifier << ", with a stun in between";
    }
}

TEST_F(PigMovement, PigsOfOneLaneMakeRoomForEachOtherButNotForAWreck) {
    Begin();
    // The Rammers start in the same spot and have to part. The Marlins start 0.2 apart, but one
    // becomes a wreck, so the other has no reason to move.
    Send(R"(speed="0")", R"(<pig kind="Rammer" at="2 -0.5"/><pig kind="Rammer" at="2 -0.5"/>
                            <pig kind="Marlin" at="2 -1.5"/><pig kind="Marlin" at="2.2 -1.5"/>)");
    Kill(Pig(3));
    pilot.Wait(2);
    EXPECT_NEAR(std::abs(At(Pig(0)).x - At(Pig(1)).x), 1.1f, 0.1f);
    // Making room changes x alone; the pig stays exactly in its lane.
    EXPECT_EQ(At(Pig(0)).y, -0.5f);
    EXPECT_EQ(At(Pig(2)).x, 2);

    Send(R"(speed="1.2")", R"(<pig kind="Marlin" at="2 -2.6"/><pig kind="Marlin" at="4 -2.6"/>)");
    Pig(0).Stun();
    // Unhindered, the second would close from 2 to under 1 in less than a second at speed 1.2, so
    // the three seconds would show it.
    EXPECT_FALSE(pilot.WaitUntil([] { return At(Pig(1)).x - At(Pig(0)).x < 1; }, 3)) << "it runs into a stunned one";
}

TEST_F(PigMovement, ARusherHaltsAtTheStopLineAndChargesOnceNoBoatIsAhead) {
    Begin();
    Send(R"(speed="0")",
         R"(<pig kind="Rammer" at="1 -0.5"/><pig kind="Marlin" at="6.5 -2.6" speed="2" move="RushAfterAppear"/>)");
    EnemyScript& marlin = Pig(1);
    pilot.Wait(5);
    // Kept to the last bit, so that the comparison during the windup catches even the slightest
    // move.
    const float x = At(marlin).x;
    EXPECT_NEAR(x, 4.05f, 0.15f);
    // The Rammer was ahead although in another lane. Its death starts the windup: at 0.95 s the
    // Marlin has not stirred, and by 1.55 s it charges at 4, twice its own speed of 2.
    Kill(Pig(0));
    pilot.Wait(0.95f);
    EXPECT_EQ(At(marlin).x, x) << "it winds up first";
    pilot.Wait(0.6f);
    EXPECT_EQ(marlin.GetCurrentSpeed(), 4);
    EXPECT_LT(At(marlin).x, x);
}

TEST_F(PigMovement, TheCountdownOfADeadRusherDoesNotLaunchTheNextOne) {
    Begin();
    EnemyScript& first = Place("Rammer", {3, -0.5f}, R"(move="RushAfterAppear")");
    pilot.Wait(1.5f);
    // Starts the first pig's countdown, which is still running when the pig dies a moment later.
    first.StartMovement();
    Kill(first);
    // Same kind and same modifier as the first, so the pools may hand out the very objects whose
    // countdown was left running.
    EnemyScript& second = Place("Rammer", {9, -0.5f}, R"(speed="0.1" move="RushAfterAppear")");
    // Longer than the windup, so a countdown that survived would have run out by now.
    pilot.Wait(3);
    EXPECT_EQ(second.GetCurrentSpeed(), 0.1f);
}

}  // namespace
