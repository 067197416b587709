/*
 * Runs particle systems for a set time and checks how many particles live and where they are.
 * AddSystem builds a system from a few attributes, and most expected values are worked out by hand
 * from rate, lifetime and motion.
 */
#include "engine/render/particle_system.h"

#include "engine/engine_test.h"

namespace engine {
namespace {

class ParticleTest : public EngineTest {
protected:
    static ParticleSystem& AddSystem(const std::string& fields) {
        return *AddScene("<ParticleSystem name='Effect' " + fields + "/>").GetInChildren<ParticleSystem>();
    }
};

TEST_F(ParticleTest, EmitsByBurstRateAndTime) {
    // Only whole particles count: 100.5 gives 100, and 9 a second for half a second gives 4. A
    // limit of 15 cuts off the 7 + 20 of the sixth case's neighbour, and a prewarmed system
    // already holds its steady 10 * 3 = 30.
    const struct {
        const char* fields;
        int aliveAfterOneSecond;
    } cases[] = {
        {"burst='7' life='2'", 7},
        {"burst='7' life='0.9'", 0},
        {"burst='7' life='0.9' delay='0.5'", 7},
        {"burst='7' life='2' playOnEnable='false'", 0},
        {"burst='7' life='2' rate='20.5' limit='15'", 15},
        {"rate='100.5' life='2'", 100},
        {"rate='9' life='2' duration='0.5'", 4},
        {"rate='10' life='3' prewarm='true'", 30},
    };
    for (const auto [fields, alive] : cases) {
        ParticleSystem& system = AddSystem(fields);
        Play(1);
        EXPECT_EQ(std::ssize(system.Particles()), alive) << fields;
    }
}

TEST_F(ParticleTest, FliesByItsObjectsPoseGravityAndDrag) {
    // Scale applies to speed and gravity alike: 2 * 2 - 2 * 0.5 = 3. In local space the result is
    // unscaled, and world gravity points along the turned object's negative x: 2 - 0.5 = 1.5. With
    // drag 2 the way is 2 * (1 - e^-2) / 2 = 0.8647.
    const struct {
        const char* fields;
        Vec2 afterOneSecond;
    } cases[] = {
        {"at='1 1' radius='0.5'", {3.5, 1}},
        {"angle='90' scale='2' gravity='0 -1'", {0, 3}},
        {"angle='90' scale='2' gravity='0 -1' space='local'", {1.5, 0}},
        {"scale='-1 1'", {-2, 0}},
        {"drag='2' gravity='0 -2'", {0.8647, -0.5677}},
    };
    for (const auto [fields, expected] : cases) {
        ParticleSystem& system = AddSystem(std::string("burst='1' life='5' direction='0' speed='2' ") + fields);
        // The particle is born in this step, before its object moves away, so the move must not
        // carry it along.
        Step();
        system.Owner().Translate({7, 7});
        Play(1);
        EXPECT_LT(Distance(system.Particles()[0].position, expected), 1e-3f) << fields;
    }
}

TEST_F(ParticleTest, OnlyRealTimeSystemsRunInAPauseAndNoneRollsForTheRules) {
    ParticleSystem& paused = AddSystem("rate='10.5' life='2..3'");
    ParticleSystem& running = AddSystem("rate='10.5' life='2..3' clock='real'");
    // A copy of the shared stream. If the random lifetimes had drawn from the shared one, the next
    // numbers would differ.
    RandomStream untouched = Random();
    Time::SetScale(0);
    Play(1);
    EXPECT_EQ(paused.Particles().size(), 0u);
    EXPECT_EQ(running.Particles().size(), 10u);
    EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(ParticleTest, APooledEffectStartsAfreshWhereItIsPut) {
    // A rate of 61 is just over one particle a frame, so a single frame of emission gives exactly
    // one.
    AddScene(R"(<ParticleSystem name="Blast" burst="2"><ParticleSystem name="Smoke" rate="61"/></ParticleSystem>)");
    ParticleSystem &blast = *Named("Blast").Get<ParticleSystem>(), &smoke = *Named("Smoke").Get<ParticleSystem>();
    Step(5);
    blast.Owner().SetActive(false);
    blast.Owner().SetActive(true);
    blast.Owner().SetPosition({5, 0});
    // Play comes after the move and begins again, so the burst is 2 and not 4, and nothing is left
    // at the old place. Play and Stop reach the child system too, and Stop lets living particles
    // be.
    blast.Play();
    Step();
    blast.Stop();
    Step(5);

    ASSERT_EQ(blast.Particles().size(), 2u);
    ASSERT_EQ(smoke.Particles().size(), 1u);
    EXPECT_EQ(blast.Particles()[0].position, (Vec2{5, 0}));
    EXPECT_EQ(smoke.Particles()[0].position, (Vec2{5, 0}));
}

}  // namespace
}  // namespace engine
