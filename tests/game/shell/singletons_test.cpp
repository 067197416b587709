/*
 * Tests the registry that finds or makes one instance for each service type. It covers a rival
 * being refused, the gap during a scene switch, and which services survive their scene's
 * unloading. The two small types below stand for services that outlive scenes, in contrast to
 * SfxManager.
 */
#include "game/shell/singletons.h"

#include <gmock/gmock.h>

#include "engine/engine_test.h"
#include "game/shell/persistent_mono_singleton.h"
#include "game/shell/sfx_manager.h"
#include "support/expected_errors.h"
#include "support/saved_game.h"

namespace game {
namespace {

struct Lighthouse : PersistentMonoSingleton {};

struct Logbook : Singleton {
    void OnInit() override { ++inits; }
    int inits = 0;
};

class SingletonsTest : public EngineTest {
protected:
    static SfxManager* AddSceneWithSfx(const std::string& name) {
        return AddScene(R"(<SfxManager name="Sfx"/>)", name).GetInChildren<SfxManager>();
    }

    SavedGame saved;
};

TEST_F(SingletonsTest, ASecondInstanceIsRefusedUnlessTheSceneIsSwitching) {
    SfxManager* const first = AddSceneWithSfx("First");
    {
        // The block limits the expected errors to the rival's arrival.
        ExpectedErrors errors;
        AddSceneWithSfx("Rival");
        EXPECT_THAT(errors.messages,
                    testing::ElementsAre(testing::HasSubstr("singletons of the same type(SfxManager)")));
        EXPECT_EQ(Singletons::Get<SfxManager>(), first);
    }
    Singletons::UnregisterAllSingletons();
    // The old managers still exist, so the search finds one but does not register it. Otherwise
    // the manager of the next scene would be refused as a rival.
    EXPECT_NE(Singletons::Get<SfxManager>(), nullptr);
    EXPECT_FALSE(Singletons::IsRegistered<SfxManager>()) << "a search must leave the place free";
    SfxManager* const next = AddSceneWithSfx("Next");
    EXPECT_EQ(Singletons::Get<SfxManager>(), next);
}

TEST_F(SingletonsTest, MissingOnesAreMadeAndOnlyASceneServiceGoesWithItsScene) {
    AddScene("", "Empty");
    // With no manager in the scene, one is made under a common parent and, unlike a found one,
    // registered.
    EXPECT_EQ(Singletons::Get<SfxManager>()->Owner().Path(), "Tallowmere(Singletons)/SfxManager");
    EXPECT_TRUE(Singletons::IsRegistered<SfxManager>());
    Singletons::Get<Lighthouse>();
    Singletons::Get<Logbook>();

    engine::Scenes::Get().Unload("Empty");
    Step();
    EXPECT_FALSE(Singletons::IsRegistered<SfxManager>());
    Singletons::UnregisterAllSingletons();
    EXPECT_TRUE(Singletons::IsRegistered<Lighthouse>());
    EXPECT_TRUE(Singletons::IsRegistered<Logbook>());
    // One init after two requests shows that the same instance was kept throughout.
    EXPECT_EQ(Singletons::Get<Logbook>()->inits, 1);
}

}  // namespace
}  // namespace game
