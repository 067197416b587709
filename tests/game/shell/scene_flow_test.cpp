/*
 * Covers what happens around scene changes: what a first run does, how loading tips advance, how a
 * load waits for its activation, and whether repeated switches leak objects or memory. Switches
 * follow the menus' order, in which the load is requested first and the loading screen then lets
 * it through. Two small tests at the end cover the choice of language and the text for a ship's
 * strength.
 */
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "game/game_test.h"
#include "game/online/cloud_saves_handler.h"
#include "game/shell/esc_handler.h"
#include "game/shell/loading_transition.h"
#include "game/shell/scene_order_handler.h"
#include "game/shell/ship_texts.h"
#include "game/state/local_data.h"
#include "support/heap.h"

namespace game {
namespace {

using engine::Scenes;

class SceneFlow : public GameTest {
protected:
    /// As a menu does it: the load first, then the curtain. Plays until the old scene is gone.
    void SwitchTo(const std::string& scene, int framesBeforeTheCurtain = 0) {
        // The Ref turns null once the old root is destroyed, which is what the wait below looks
        // for.
        const engine::Ref<engine::Object> old = &Scenes::Get().NewestRoot();
        SceneOrderHandler::instance->LoadLevelAsync(scene, false);
        pilot.Step(framesBeforeTheCurtain);
        // The load alone must not change the scene, however many frames pass before the curtain.
        ASSERT_EQ(&Scenes::Get().NewestRoot(), old.Get());
        Scenes::Get().Find<EscHandler>()->LoadingScreen->Show();
        ASSERT_TRUE(pilot.WaitUntil([&] { return !old; }, 2));
        pilot.Wait(0.5f);
        ASSERT_EQ(Scenes::Get().NewestRoot().name, scene);
        ASSERT_EQ(Scenes::Get().Roots().size(), 2u);
    }
};

TEST_F(SceneFlow, AFirstRunLooksForACloudSave) {
    Play("wait 0\nexpect saved first_run true");
    EXPECT_TRUE(CloudSavesHandler::RunExistCheck);
    EXPECT_TRUE(LocalData::PatternsWiped);
}

TEST_F(SceneFlow, AnInstallFromBeforeThePatternWipeLosesItsPatterns) {
    // The old install is imitated by first_run being set with no sign of a wipe. It loses its
    // patterns, yet does not count as a first run, so no cloud save is looked for.
    Play("set first_run bool true\nset unlocked_patterns text old\nexpect saved unlocked_patterns absent");
    EXPECT_FALSE(CloudSavesHandler::RunExistCheck);
}

TEST_F(SceneFlow, TheTipCarriesOverToTheNextCurtainAndWrapsRound) {
    // Tip 20 is the last. It is shown on this curtain, and the index saved for the next one is
    // already back at 1.
    Play("set tip_idx int 20\nuntil scene Map\nwait 0.1\nexpect saved tip_idx 1");
    const auto labels = Scenes::Get().Find<EscHandler>()->LoadingScreen->Owner().GetAllInChildren<engine::Label>();
    EXPECT_EQ(std::ranges::count(labels, engine::Localize("Loading_Tip_20"), &engine::Label::Markup), 1);
}

TEST_F(SceneFlow, ASlowFrameCannotLoseTheActivation) {
    Play("include veteran\nuntil menu harbor");
    SceneOrderHandler::instance->LoadLevelAsync(kGameplayScene, false);
    // No frame passes between these three calls. The second request must not displace the pending
    // load of Gameplay, and the activation must be remembered until that load is ready.
    SceneOrderHandler::instance->LoadLevelAsync(kMapScene, true);
    SceneOrderHandler::instance->AllowSceneActivation();
    Play("until scene Gameplay 1");
}

TEST_F(SceneFlow, AHundredRoundTripsLeaveNothingBehind) {
    constexpr int kTripsToFillCaches = 10;
    constexpr size_t kHeapSlack = 128 << 10;  // bytes, for the free blocks that the allocator keeps at hand
    Play("include veteran\nset fight_mode int 2\nuntil menu harbor");
    int objects = 0;
    size_t heap = 0;
    for (int trip = 0; trip < 100; ++trip) {
        // The curtain comes 0 to 7 frames after the request, so it meets the load at different
        // stages. The next switch reloads the scene that is already running.
        ASSERT_NO_FATAL_FAILURE(SwitchTo(kGameplayScene, trip % 8));
        ASSERT_NO_FATAL_FAILURE(SwitchTo(kGameplayScene));
        ASSERT_NO_FATAL_FAILURE(SwitchTo(kMapScene));
        // Objects are counted after one full trip, so that like is compared with like. The heap
        // gets ten more trips first, to fill its caches.
        if (trip == 0) objects = Scenes::Get().ObjectCount();
        ASSERT_EQ(Scenes::Get().ObjectCount(), objects) << "after trip " << trip;
        if (trip == kTripsToFillCaches) heap = HeapBytesInUse();
    }
    // 128 KiB over the 89 trips since the measurement means that a steady leak of about 1.5 KB a
    // trip fails.
    EXPECT_LT(HeapBytesInUse(), heap + kHeapSlack);
}

class UkrainianDevice : public GameTest {
protected:
    UkrainianDevice() : GameTest({.language = "uk"}) {}
};

TEST_F(UkrainianDevice, ReadsRussian) {
    pilot.Start();
    EXPECT_EQ(engine::Localization::Language(), "ru");
}

TEST(StrengthText, CountsThousandsAndAddsAKForEachFurtherFactor) {
    // The number is in thousands, so 12,345 gives 12.3. The next K comes once rounding reaches a
    // thousand: 999,500 is 999.5, which becomes 1.0K rather than 1000. From 100 up the decimal is
    // left out.
    const struct {
        float strength;
        const char* text;
    } cases[] = {{12'345, "12.3"},  {250'000, "250"},    {999'000, "999"},
                 {999'500, "1.0K"}, {1'234'567, "1.2K"}, {4e9f, "4.0KK"}};
    for (auto [strength, text] : cases) EXPECT_EQ(StrengthText(strength), text) << strength;
}

}  // namespace
}  // namespace game
