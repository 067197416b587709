/*
 * Checks a tutorial's dark overlay and its pointing hand by what a player would meet: which pixels
 * still take touches, where the hand stands and which tip is up. The fixture opens a veteran's
 * harbor and fetches the overlay from its scene, so each test starts with the overlay found but no
 * step set. Tests then set a step, let pilot time pass and probe the result.
 */
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/geometry.h"
#include "engine/ui/hit_test.h"
#include "game/game_test.h"
#include "game/shell/connect_tutorial_hand.h"
#include "game/shell/pools_manager.h"
#include "game/shell/tutorial_blackout.h"
#include "pilot/screen.h"

namespace game {
namespace {

using engine::Vec2;

class Tutorial : public GameTest {
protected:
    void SetUp() override {
        Play("include veteran\nuntil menu harbor\nwait 1");
        overlay = engine::Scenes::Get().NewestRoot().Find("Tutorial/Blackout")->Get<TutorialBlackout>();
    }

    bool Stops(Vec2 pixel) const {
        // A pixel with no touchable UI gives null, which counts as let through.
        const engine::Object* touched = engine::UiObjectAt(pixel);
        return touched && touched->IsWithin(overlay->Owner());
    }

    TutorialBlackout* overlay = nullptr;
};

// At 1280 x 720, a canvas unit is half a pixel.
TEST_F(Tutorial, OverlayLetsTouchesThroughItsHolesOnly) {
    overlay->SetCutoutOverUiObj({200, 200}, 400, {600, 200}, 200, {1000, 200}, 200);
    overlay->SetSquareCutoutOverUiObj({640, 550}, {800, 200});
    overlay->Show(false);
    pilot.Wait(0.5f);
    // The first hole is 400 units wide, so 100 pixels in radius: 290 lies inside and 310 outside.
    // The point (285, 285) is about 120 pixels from its centre, which a square hole would wrongly
    // let through. The rectangle covers 440 to 840 by 500 to 600.
    const struct {
        Vec2 pixel;
        bool stopped;
    } cases[] = {{{290, 200}, false},  {{310, 200}, true},  {{285, 285}, true}, {{600, 240}, false},
                 {{1000, 200}, false}, {{825, 585}, false}, {{640, 610}, true}, {{5, 715}, true}};
    for (auto [pixel, stopped] : cases) EXPECT_EQ(Stops(pixel), stopped) << pixel.x << ", " << pixel.y;

    overlay->Hide();
    overlay->SetCutoutOverUiObj({200, 200}, 400);
    overlay->Show(false);
    pilot.Wait(0.5f);
    EXPECT_FALSE(Stops({200, 200}));
    EXPECT_TRUE(Stops({600, 200}) && Stops({640, 550})) << "a hole outlived its step";
}

TEST_F(Tutorial, OneHandKeepsUpWithItsTargetAndGoesWithTheOverlayButTheTipStays) {
    engine::Object& target = engine::Object::Create("Buoy");
    overlay->SetTutorialHand({10, 10});
    const engine::Object* first = overlay->CurrentHand();
    overlay->PointAt(target, 400, TutorialBlackout::kFromAboveLeft, {40, 0});
    overlay->ShowTultip("hull_fuse_tip");
    overlay->ShowTultip("pension_tip");
    // Moving the target after PointAt shows that hand and hole follow it rather than keep the
    // place they were given.
    target.SetPosition({2, -1});
    pilot.Wait(1);

    const Vec2 middle = engine::LocalToScreen(target);
    // The offset of 40 canvas units makes 20 pixels.
    EXPECT_LT((pilot::HandPlace().value().touch - middle - Vec2{20, 0}).Length(), 0.5f);
    EXPECT_FALSE(Stops(middle));
    EXPECT_FALSE(first->Active());

    overlay->Hide();
    EXPECT_FALSE(pilot::HandPlace());
    Play("expect menu pension_tip on\nexpect menu hull_fuse_tip off\nshow tip unknown\nexpect menu pension_tip off");
}

TEST_F(Tutorial, DraggingHandLoopsWhileTimeStandsAndLeavesWhenItRuns) {
    const Vec2 from{-1, 0}, to{2, 1};
    engine::Time::SetScale(0);
    auto& hand = *PoolsManager::Spawn<ConnectTutorialHand>(ConnectTutorialHand::kTemplate, from);
    hand.SetHandAnimationItemDragNDrop(to);
    for (int turn = 0; turn < 2; ++turn) {
        // A turn lasts 2.5 seconds here: at 0.25 the hand is still at its start, at 1.75 it has
        // arrived.
        pilot.Wait(0.25f);
        EXPECT_EQ(hand.Owner().Position(), from) << turn;
        pilot.Wait(1.5f);
        EXPECT_EQ(hand.Owner().Position(), to) << turn;
        pilot.Wait(0.75f);
    }
    pilot.Wait(1);
    // One second into the third turn, the reported place is still the two ends of the drag.
    EXPECT_EQ(pilot::HandPlace().value().touch, engine::Camera::Main()->WorldToScreen(from));
    EXPECT_EQ(pilot::HandPlace().value().dragTo, engine::Camera::Main()->WorldToScreen(to));

    hand.TutorialFinished();
    pilot.Wait(1);
    EXPECT_FALSE(pilot::HandPlace());
    // The hand no longer points, but its object is put away only once scaled time runs.
    EXPECT_TRUE(hand.Owner().Active());
    engine::Time::SetScale(1);
    pilot.Wait(0.6f);
    EXPECT_FALSE(hand.Owner().Active());
}

}  // namespace
}  // namespace game
