/*
 * Drags, flings and places a column of rows and checks where it rests. Scrolled is 0 at the top
 * and 2600 at the bottom, the 3000 of the rows less the 400 of the view. Pull leaves the finger
 * down, so each test chooses when to lift it.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/hit_test.h"
#include "ui_test.h"

using namespace engine;

namespace {

/// A view 400 high on 30 rows of 100, on a screen of half the canvas's size.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        Screen::Resize({1280, 720});
        AddCanvas(R"(
            <ScrollView name="View" size="400" vertical="true">
              <Column name="Rows" size="400 0" anchor="top" fit="true">
                <repeat i="0..29"><Button name="Row{i}" size="400 100"/></repeat>
              </Column>
            </ScrollView>)");
    }

    static ScrollView& View() { return *Named("View").Get<ScrollView>(); }
    static float Scrolled() { return Named("Rows").Frame()->AnchoredPosition().y; }

    /// Takes hold of the content and then moves the finger by `pixels` in ten frames, without lifting it.
    void Pull(Vec2 pixels) {
        Down(finger = At("View"));
        // This first move only gets the drag going and does not scroll, so a pull of 100 pixels
        // gives 200 units, not 240. It needs a direction, so the pull must not be zero.
        Move(finger += pixels.Normalized() * 20);
        for (int i = 0; i < 10; ++i) Move(finger += pixels / 10);
    }

    Vec2 finger;
};

TEST_F(ScrollViewTest, FollowsTheFingerOnItsAxisAndStaysWhereItCameToRest) {
    Pull({50, 100});
    Play(0.5f);
    Up(finger);
    Play(1);
    EXPECT_NEAR(Scrolled(), 200, 0.1f);
    EXPECT_EQ(Named("Rows").LocalPosition().x, 0);
    EXPECT_EQ(UiObjectAt(At("Row2")), &Named("Row2"));
    EXPECT_EQ(UiObjectAt(At("Row1")), nullptr);
}

TEST_F(ScrollViewTest, AFlingRunsOnUntilATouchOrTheEndStopsIt) {
    Pull({0, 100});
    Up(finger);
    Play(0.3f);
    EXPECT_GT(Scrolled(), 350);
    Tap(At("View"));
    const float caught = Scrolled();
    Play(1);
    EXPECT_EQ(Scrolled(), caught);

    View().velocity = {0, 20000};
    Play(2);
    EXPECT_EQ(Scrolled(), 2600);
    EXPECT_EQ(View().NormalizedPosition().y, 0);
}

TEST_F(ScrollViewTest, ResistsBeyondAnEndAndSpringsBack) {
    Pull({0, -200});
    // The pull is worth 400 units, but past the end the content follows only a third of the way.
    EXPECT_NEAR(Scrolled(), -133.3f, 0.1f);
    Up(finger);
    Play(1);
    EXPECT_EQ(Scrolled(), 0);

    View().elastic = false;
    Pull({0, -200});
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, DisabledInTheMiddleOfADragItLetsGo) {
    Pull({0, 100});
    View().SetEnabled(false);
    // Neither this move nor the later lift may scroll, although the view is enabled again before
    // the lift.
    Move(finger + Vec2{0, 100});
    View().SetEnabled(true);
    Up(finger + Vec2{0, 200});
    Play(1);
    EXPECT_NEAR(Scrolled(), 200, 0.1f);
}

TEST_F(ScrollViewTest, CodeCanPlaceContentThatChangedInTheSameFrame) {
    for (int i = 10; i < 30; ++i) Named("Rows").Child(i).SetActive(false);
    // Ten rows leave 1000 - 400 = 600 to scroll, and 0.25 counts from the bottom: 0.75 * 600 =
    // 450. No step comes between, so the hidden rows must be taken into account without one.
    View().SetNormalizedPosition({0, 0.25f});
    EXPECT_EQ(Scrolled(), 450);

    for (int i = 2; i < 10; ++i) Named("Rows").Child(i).SetActive(false);
    Play(1);
    EXPECT_EQ(Scrolled(), 0) << "content shorter than the view rests at its pivot's side";
}

}  // namespace
