/*
 * Runs the battle's camera and scenery on an empty stage and measures the sprites against the view
 * while it zooms, pans and shakes. The fixture starts the scene and keeps pointers to its camera,
 * shake and scenery; the tests then drive these directly and step the pilot, in some cases
 * checking the whole picture after each frame. Further tests cover the reuse of pooled blocks and
 * vents, the drift of the layers and the dropping of shakes. Settings such as the fight mode, zone
 * and weather are static and are set before the scene starts.
 */
#include <algorithm>

#include "engine/core/host.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "game/game_test.h"
#include "game/shell/pools_manager.h"
#include "game/state/advanture_data.h"
#include "game/state/ids.h"
#include "game/state/local_data.h"
#include "game/world/adjust_parallax_layers_script.h"
#include "game/world/camera_follow.h"
#include "game/world/camera_shake.h"
#include "game/world/scenery.h"
#include "game/world/scenery_layer.h"

namespace game {
namespace {

using engine::Rect;
using engine::Vec2;

/// The battle's camera and scenery, started as a driver would start them, but with nobody on the sea.
class BattleStageTest : public GameTest {
protected:
    using GameTest::GameTest;

    // Fills the three pointers, which are null until then, so a test must call this before it uses
    // the view or watches the scene.
    void Open(int fightMode) {
        LocalData::FightMode = fightMode;
        pilot.Start("EmptyStage");
        camera = Named("Camera").Get<CameraFollow>();
        shake = Named("Camera").Get<CameraShake>();
        scenery = Named("Scenery").Get<Scenery>();
        scenery->Build();
        camera->Setup();
        scenery->generateLvlEveryFrame = Scenery::kPassIntervalStanding;
    }

    Rect View() const { return camera->mCamera->View(); }
    static float X(std::string_view name) { return Named(name).Position().x; }

    static std::vector<Rect> Pictures(std::string_view root, std::string_view name) {
        std::vector<Rect> all;
        for (const auto* sprite : Named(root).GetAllInChildren<engine::Sprite>())
            if (sprite->Owner().name.starts_with(name)) all.push_back(sprite->WorldBounds());
        // Sorting by left edge makes the first picture the leftmost and lets neighbours in the
        // list be compared as neighbours on screen.
        std::ranges::sort(all, {}, [](const Rect& rect) { return rect.min.x; });
        return all;
    }

    /// Waves and ground run edge to edge across the view; sky, water and seabed fill it from top to bottom.
    void ExpectViewFilled() {
        const Rect view = View();
        for (const std::string_view layer :
             {"FrontWaves", "MidWaves", "BackWaves", "FrontGround", "MidGround", "BackGround"}) {
            const std::vector<Rect> tiles = Pictures(layer, layer.ends_with("Waves") ? "Wave" : "Ground");
            ASSERT_FALSE(tiles.empty()) << layer;
            ASSERT_LE(tiles.front().min.x, view.min.x) << layer;
            ASSERT_GE(tiles.back().max.x, view.max.x) << layer;
            // Each tile must begin where the last one ended, so an overlap fails here just as a
            // gap does.
            for (size_t i = 1; i < tiles.size(); ++i) ASSERT_NEAR(tiles[i].min.x, tiles[i - 1].max.x, 1e-3) << layer;
        }
        // A missing picture makes at() throw, which fails the test instead of reading past an
        // empty list.
        const Rect sky = Pictures("LvlBg", "Air").at(0), water = Pictures("LvlBg", "Water_").at(0);
        const Rect skirt = Pictures("FrontGround", "Skirt").at(0);
        ASSERT_GE(Pictures("LvlBg", "Zenith").at(0).max.y, view.max.y);
        // From here down each picture must reach the next one, and overlap is allowed, unlike
        // between tiles.
        ASSERT_LE(sky.min.y, water.max.y);
        ASSERT_LE(water.min.y, skirt.max.y);
        ASSERT_LE(skirt.min.y, view.min.y);
        ASSERT_TRUE(sky.min.x <= view.min.x && sky.max.x >= view.max.x);
    }

    void Watch(float seconds) {
        // A failed ASSERT leaves only the function it stands in, so the loop asks for it here and
        // stops at the first bad frame.
        for (; seconds > 0 && !HasFatalFailure(); seconds -= pilot::Pilot::kFrame) {
            pilot.Step();
            ExpectViewFilled();
        }
    }

    CameraFollow* camera = nullptr;
    CameraShake* shake = nullptr;
    Scenery* scenery = nullptr;
};

// A screen in pixels, with the height of the view's top edge expected at the start and after the
// league zoom.
struct Shape {
    const char* name;
    Vec2 pixels;
    float startSize, leagueSize;

    // Lets the test framework print the shape's name in its messages instead of raw bytes.
    friend void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }
};

class BattleStageShapeTest : public BattleStageTest, public testing::WithParamInterface<Shape> {
protected:
    BattleStageShapeTest() : BattleStageTest({.size = GetParam().pixels}) {}
};

INSTANTIATE_TEST_SUITE_P(Screens, BattleStageShapeTest,
                         testing::Values(Shape{"Squarish", {1024, 768}, 4.2f, 6.5f},
                                         Shape{"Wide", {1280, 720}, 3.2f, 5}, Shape{"Long", {1600, 720}, 3.2f, 4}));

TEST_P(BattleStageShapeTest, StaysFilledAndKeepsItsEdgesThroughAChainOfDuels) {
    Open(Fight::kLeague);
    EXPECT_FLOAT_EQ(View().max.y, GetParam().startSize);
    const float shipEdge = View().min.x;
    Watch(1);

    camera->ScaleCameraForMPFight(1);
    Watch(1.1f);
    EXPECT_NEAR(View().max.y, GetParam().leagueSize, 1e-3);
    EXPECT_NEAR(View().min.x, shipEdge, 0.4);

    for (int duel = 0; duel < 4; ++duel) {
        // Read afresh for each duel, since every pan moves the view by 8 and the lines have to
        // follow. It is also read before the shake, so an offset left by the shake would show in
        // the last check.
        const Rect view = View();
        EXPECT_NEAR(X("StopLine"), view.max.x - 1, 1e-3);
        EXPECT_NEAR(X("MissedLine"), view.min.x - 1, 1e-3);
        EXPECT_NEAR(X("AllyMissedLine"), view.max.x + 1, 1e-3);
        EXPECT_NEAR(X("CoinWall"), view.max.x, 1e-3);
        shake->DoShake();
        Watch(0.5f);
        scenery->generateLvlEveryFrame = Scenery::kPassIntervalPanning;
        camera->MoveCameraToNextEnemy();
        Watch(1.1f);
        EXPECT_NEAR(View().min.x, view.min.x + 8, 1e-3);
    }
}

TEST_F(BattleStageTest, ALongVoyageReusesItsBlocksAndGivesThemAllBack) {
    // Has to precede the opening, because the blocks are then expected in the pool with the night
    // suffix.
    AdvantureData::ZoneIdx = 2;
    Open(Fight::kAdventure);
    Watch(45);
    const Pool& waves = *PoolsManager::Item("FrontWaves_night");
    // The layer has travelled over 50 units, yet the pool holds at most four blocks, so blocks
    // that fall behind must be used again.
    EXPECT_LT(X("FrontWaves"), -50);
    EXPECT_GE(waves.spawnedCount(), 3);
    EXPECT_LE(waves.totalCount(), 4);

    while (scenery->DespawnNextLayer()) pilot.Wait(0.6f);
    // The loop above puts away layers until the call reports that none is left; the layer objects
    // remain but must be empty.
    for (const auto* layer : Named("Scenery").GetAllInChildren<SceneryLayer>())
        EXPECT_EQ(layer->Owner().ChildCount(), 0) << layer->Owner().name;
}

TEST_F(BattleStageTest, OnlyTheMidgroundDriftsOnWhenTheShipStops) {
    Open(Fight::kPigHunt);
    Named("Camera").Get<AdjustParallaxLayersScript>()->StopParallaxLayers();
    std::vector<std::pair<const engine::Object*, float>> before;
    for (const auto* layer : Named("Scenery").GetAllInChildren<SceneryLayer>())
        before.emplace_back(&layer->Owner(), layer->Owner().LocalPosition().x);
    pilot.Wait(1);
    for (const auto& [layer, x] : before) {
        // The comparison is case sensitive: this is not the MidGround whose tiles are checked
        // above.
        if (layer->name == "Midground")
            EXPECT_GT(layer->LocalPosition().x, x);
        else
            EXPECT_EQ(layer->LocalPosition().x, x) << layer->name;
    }
}

TEST_F(BattleStageTest, ShakesComeToRestAndAreDroppedDuringAndAfterAZoomIn) {
    Open(Fight::kLeague);
    // Tells whether a shake was accepted: three frames after the request the camera is tilted if
    // it was, and level if it was dropped.
    const auto shakes = [&] {
        shake->DoShake(1, 4);
        pilot.Step(3);
        return camera->Owner().Angle() != 0;
    };
    EXPECT_TRUE(shakes());
    EXPECT_TRUE(shakes());
    pilot.Wait(0.5f);
    EXPECT_EQ(camera->Owner().Position(), Vec2{});

    EXPECT_TRUE(shakes());
    camera->ScaleCameraForMPFight(1);
    // The shake begun just before the zoom is also cut short, or the camera would still be tilted
    // here.
    EXPECT_FALSE(shakes());
    pilot.Wait(1);
    // The zoom may have moved the camera, so the shake must settle at this place and not at the
    // origin.
    const Vec2 rest = camera->Owner().Position();
    EXPECT_TRUE(shakes());
    pilot.Wait(0.5f);
    EXPECT_EQ(camera->Owner().Position(), rest);

    camera->ScaleCamera(2.5f, 1);
    pilot.Wait(2);
    // The zoom took one second and two have passed, so shakes stay refused for as long as the view
    // is zoomed in.
    EXPECT_FALSE(shakes());
}

TEST_F(BattleStageTest, VentsBubbleOnTheSeabedAndReturnToTheirPool) {
    AdvantureData::WeatherEffectsIdx = 4;
    Open(Fight::kAdventure);
    EXPECT_NEAR(Named("FrontGround/GroundBubbles").Position().y, -3.2f, 1e-3);
    pilot.Wait(20);
    const Pool& vents = *PoolsManager::Item("GroundBubbles");
    EXPECT_GE(vents.spawnedCount(), 2);
    // Twenty seconds of vents come from at most seven objects, which holds only if spent ones go
    // back to the pool.
    EXPECT_LE(vents.totalCount(), 7);
}

}  // namespace
}  // namespace game
