#include <gmock/gmock.h>

#include <functional>

#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "game/battle/battle_test.h"
#include "game/shell/music_controller_script.h"
#include "game/shell/pools_manager.h"
#include "game/shell/singletons.h"
#include "support/played_sounds.h"

namespace game {
namespace {

using engine::Time;
using Hub = SpecialEffectsHelper;

constexpr float kFrameAndABit = 0.04f;

/// Counts the physics steps of its object's scene.
struct Steps : engine::Component {
    void OnPhysicsStep() override { ++count; }
    int count = 0;
};

/// A duel that waits for its first shot, so that nothing happens by itself.
class EffectsHub : public BattleTest {
protected:
    EffectsHub() {
        Play("fight league");
        Await([] { return Ship().ShootToStart; });
        hub = Singletons::Get<Hub>();
    }

    Hub* hub = nullptr;
};

TEST_F(EffectsHub, SlowsToAStopOrACrawlAndBendsTheMusicOnTheWay) {
    hub->SlowTimeScale(1, false);
    Play("wait 0.5");
    EXPECT_NEAR(Time::Scale(), 0.5f, kFrameAndABit);
    EXPECT_EQ(MusicControllerScript::instance->levelMusic->Pitch(), Time::Scale());
    Play("wait 0.55");
    EXPECT_EQ(Time::Scale(), 0);

    Hub::SlowMotion(1);
    hub->SlowTimeScale(2, true);
    Play("wait 0.45");
    EXPECT_EQ(Time::Scale(), 0.15f);
    Play("wait 1");
    EXPECT_EQ(Time::Scale(), 0.15f);
}

TEST_F(EffectsHub, ARestoreStartsFromAStandstillAndTheLatestRampWins) {
    hub->SlowTimeScale(1, false);
    Play("wait 0.2");
    hub->RestoreTimeScale(1);
    EXPECT_NEAR(Time::Scale(), 0, kFrameAndABit);
    hub->StopTimeSlowing();
    Play("wait 0.6");
    EXPECT_NEAR(Time::Scale(), 0.6f, kFrameAndABit);

    hub->SlowTimeScale(1, false);
    Play("wait 0.3");
    hub->StopTimeSlowing();
    Play("wait 1");
    EXPECT_NEAR(Time::Scale(), 0.3f, kFrameAndABit);
}

TEST_F(EffectsHub, ARampWaitsBehindThePauseMenu) {
    OpenDuel();
    Play("wait 1");
    hub->RestoreTimeScale(1);
    Play("wait 0.3\nback\nwait 2");
    EXPECT_EQ(Time::Scale(), 0);
    Play("back\nwait 0.8");
    EXPECT_EQ(Time::Scale(), 1);
}

// Rockets steer at each physics step: in slow motion they would turn in jerks if the steps kept their length in game
// time. The loss screen stops the game, and the harbor must find the physics at its normal pace again.
TEST_F(EffectsHub, PhysicsKeepsItsPaceInRealTimeThroughSlowMotionAndAfterTheFight) {
    const auto stepsInASecond = [this](engine::Object& object) {
        const Steps& steps = object.Add<Steps>();
        Play("wait 1");
        return steps.count;
    };
    for (float scale : {1.f, 0.5f, 0.15f}) {
        Hub::SlowMotion(scale);
        EXPECT_NEAR(stepsInASecond(Ship().Owner()), 50, 1) << scale;
    }
    Hub::SlowMotion(0);
    EXPECT_EQ(stepsInASecond(Ship().Owner()), 0);

    Hub::SlowMotion(0.5f);
    Play("lose\nuntil menu loss\nwait 0.5\ntap LossOk\ntake rewards\nwait 1\ntap LossToMap\nuntil scene Map");
    EXPECT_NEAR(stepsInASecond(engine::Scenes::Get().NewestRoot()), 50, 1);
    EXPECT_EQ(Time::Scale(), 1);
}

// The pause button is tapped while a frame is under way, whose game time went by at full pace: that frame steps as
// any other, rather than take its time in steps of the standstill's length.
TEST_F(EffectsHub, APauseByTheButtonTakesNoRushOfSteps) {
    OpenDuel();
    Play("wait 1");  // until the buttons are shown
    const Steps& steps = Ship().Owner().Add<Steps>();
    const int64_t frame = Time::Frame();
    Play("tap PauseButton\nwait 1");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_LE(steps.count, Time::Frame() - frame) << "at most one a frame, as at full pace";
}

TEST_F(EffectsHub, ALessonsLastDigitSetsThePace) {
    for (auto [lesson, scale] : {std::pair{7, 1.f}, {1009, 0.15f}, {6, 0.f}}) {
        Hub::SlowMotion(1);
        hub->ShowTutorial(lesson, {});
        Play("wait 1.1");
        EXPECT_EQ(Time::Scale(), scale) << "lesson " << lesson;
    }
}

TEST_F(EffectsHub, EveryImpactShowsSoundsAndIsOverBeforeItGoesBack) {
    const struct {
        void (*play)(engine::Vec2);
        const char *effect, *sound;
    } impacts[] = {
        {Hub::RocketHitExplosion, "RocketGroundHitEffect", "hit_rocket"},
        {Hub::TorpedoHitExplosion, "TorpedoExposion", "hit_torpedo"},
        {Hub::CannonHitExplosion, "CannonHit", "hit_cannon"},
        {Hub::SniperHitExplosion, "SniperHit", "hit_sniper"},
        {Hub::HarpoonHitExplosion, "HarpoonHit", "hit_harpoon"},
        {Hub::HitExplosion, "HitEffect", ""},
        {Hub::HitExplosionBig, "RocketHitEffect", "hit_rocket"},
        {Hub::BulletHitEffect, "BulletHitEffect", ""},
        {Hub::BossBarrelHitEffect, "BarrelBoom", "splash_."},
        {Hub::BarellExplosion, "BarellExplosion", ""},
        {Hub::CrashHit, "CrashEffect", ""},
        {Hub::PlayWaterSplashEffect, "WaterSplash", "splash_."},
    };
    Play("wait 7");
    PlayedSounds sounds;
    for (const auto& [play, name, sound] : impacts) {
        SCOPED_TRACE(name);
        play({});
        const std::vector<std::string> heard = sounds.Take();
        EXPECT_THAT(heard.empty() ? "" : heard.front(), testing::MatchesRegex(sound));

        const engine::Object* effect = engine::Scenes::Get().Find(name);
        ASSERT_TRUE(effect);
        const auto particles = [&] {
            size_t count = 0;
            for (auto* system : effect->GetAllInChildren<engine::ParticleSystem>()) count += system->Particles().size();
            return count;
        };
        Play("wait 0.1");
        EXPECT_GT(particles(), 0u);
        Play("wait 0.88");
        EXPECT_EQ(particles(), 0u);
        Play("wait 0.1");
        EXPECT_EQ(PoolsManager::Item(name)->spawnedCount(), 0);
    }
}

class Pace : public BattleTest {
protected:
    /// Game seconds in a real second on a device that manages 20 frames a second, slower than the game lets a frame
    /// take: the game falls behind real time, and it must fall behind alike wherever it is.
    double GameSecondsInASlowSecond() {
        constexpr int kSlowFrames = 20;
        const double start = Time::Now();
        pilot.Step(kSlowFrames, 1.f / kSlowFrames);
        return Time::Now() - start;
    }
    void StartHunt() {
        Play("until menu harbor\ntap Adventure\nuntil menu adventure_map\ntap PigHunt\nuntil menu fight_start");
        Play("tap StartFight\nuntil scene Gameplay\nwait 3");
    }
};

TEST_F(Pace, StaysTheSameFromTheStartThroughPausesSlowMotionAndTheScenesThatFollow) {
    constexpr double kPace = 0.03333 / 0.05;  // the longest frame that the game allows, in one of 20 frames a second
    Play("set quick_fight_tokens int 3\nset advanture_stars text 3,3,3,3,3,3,3");
    const struct {
        const char* where;
        std::function<void()> reach;
    } moments[] = {
        {"the harbor after the start", [&] { Play("until menu harbor\nwait 1"); }},
        {"the first fight", [&] { StartHunt(); }},
        {"after a pause", [&] { Play("back\nuntil menu pause\nwait 1\nback\nwait 1"); }},
        {"after slow motion",
         [&] {
             Singletons::Get<Hub>()->SlowTimeScale(2, false);
             Play("wait 1");
             Singletons::Get<Hub>()->RestoreTimeScale(2);
             Play("wait 1");
         }},
        {"the harbor after the fight",
         [&] { Play("back\nuntil menu pause\ntap HuntButtons/Buttons/ToMap\nuntil scene Map\nwait 2"); }},
        {"the next fight", [&] { StartHunt(); }},
    };
    for (const auto& [where, reach] : moments) {
        reach();
        EXPECT_EQ(Time::Scale(), 1) << where;
        EXPECT_NEAR(GameSecondsInASlowSecond(), kPace, 0.01) << where;
    }
}

class DeathCamera : public BattleTest, public testing::WithParamInterface<std::tuple<int, float>> {
protected:
    DeathCamera() : BattleTest({.size = {static_cast<float>(std::get<0>(GetParam())), 720}}) {}
};

TEST_P(DeathCamera, ClosesInOnTheSinkingShipWithinASecond) {
    const float closeSize = std::get<1>(GetParam());
    Play("fight hunt\nwait 5");
    const engine::Camera& camera = *engine::Camera::Main();
    const float halfway = (camera.halfHeight + closeSize) / 2;
    Sink(Ship());
    Play("wait 0.5");
    EXPECT_NEAR(camera.halfHeight, halfway, kFrameAndABit);
    Play("wait 0.55");
    EXPECT_NEAR(camera.halfHeight, closeSize, 0.001f);
    EXPECT_TRUE(camera.View().Contains(Ship().Owner().Position()));
}

INSTANTIATE_TEST_SUITE_P(ScreenWidths, DeathCamera,
                         testing::Values(std::tuple(960, 3.25f), std::tuple(1280, 2.5f), std::tuple(1600, 2.5f)));

}  // namespace
}  // namespace game
