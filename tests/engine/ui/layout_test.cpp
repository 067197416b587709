/*
 * Builds canvases from markup and checks the sizes and positions they have after a step. The
 * numbers rest on the 2560 by 1440 screen of UiTest, where a canvas unit is a pixel, except in the
 * first test, which resizes the screen.
 */
#include "engine/ui/layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "ui_test.h"

using namespace engine;

namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, TheCanvasFollowsTheWindow) {
    AddCanvas(R"(<object name="Corner" size="200 100" anchor="top right"/>)");
    const struct {
        Vec2 screen;
        // The smaller of the two ratios to 2560 by 1440 becomes the scale, and the canvas grows
        // along the other axis. 1024 by 768 gives 0.4 against 0.53, hence 768 / 0.4 = 1920 high.
        Vec2 canvas;
        float scale;
    } cases[] = {{{1280, 720}, {2560, 1440}, 0.5f},
                 {{1280, 800}, {2560, 1600}, 0.5f},
                 {{1024, 768}, {2560, 1920}, 0.4f},
                 {{2400, 1080}, {3200, 1440}, 0.75f}};
    for (const auto& [screen, canvas, scale] : cases) {
        SCOPED_TRACE(screen.x);
        Screen::Resize(screen);
        Step();
        EXPECT_LT(Distance(Named("Canvas").Frame()->Size(), canvas), 0.01f);
        EXPECT_LT(Distance(Named("Corner").Position(), screen), 0.01f);
        EXPECT_NEAR(ScreenAreaOf(Named("Corner")).Size().x, 200 * scale, 0.01f);
    }
}

TEST_F(LayoutTest, ARowClosesUpOverChildrenThatAreHiddenOrHaveNoWidth) {
    AddCanvas(R"(
        <Row name="Row" size="0 200" pivot="left" spacing="10" padding="5 20" align="top" fit="true">
          <object name="A" size="100 40" pivot="bottom left"/>
          <object name="B" size="50" scale="1.2"/>
          <object name="C" size="80"/>
          <object name="D" size="20"/>
        </Row>)");
    // 5 + 100 + 50 + 80 + 20 + 5 and three gaps of 10 make 290; B counts as 50 in spite of its
    // scale.
    EXPECT_EQ(Named("Row").Frame()->Size(), (Vec2{290, 200}));
    EXPECT_EQ(Named("A").LocalPosition(), (Vec2{5, 40}));
    EXPECT_EQ(Named("D").LocalPosition(), (Vec2{275, 70}));

    Named("B").Frame()->SetSize({0, 50});
    Named("C").SetActive(false);
    Step();
    // B and C drop out along with their gaps: 5 + 100 + 10 + 20 + 5.
    EXPECT_EQ(Named("Row").Frame()->Size().x, 140);
    EXPECT_EQ(Named("D").LocalPosition().x, 125);
}

TEST_F(LayoutTest, AColumnRunsDownwardAndSeesItsInnerRowsFittedInTheSameFrame) {
    AddCanvas(R"(
        <Column name="Column" size="400" spacing="10" align="bottom right">
          <Row name="Row" size="0 100" fit="true"><repeat i="1..3"><object size="60"/></repeat></Row>
          <Image name="Icon" picture="white" scale="0.5"/>
        </Column>)");
    // Three objects of 60 make the Row 180 wide, so its centre lies 90 inside the right edge at
    // 200.
    EXPECT_EQ(Named("Row").LocalPosition(), (Vec2{110, -90}));
    EXPECT_EQ(Named("Icon").LocalPosition(), (Vec2{175, -175}));
}

TEST_F(LayoutTest, AnImageWithoutASizeTakesItsPicturesAndOneThatKeepsItsAspectFitsInside) {
    AddCanvas(R"(
        <Image name="Natural" picture="white" anchor="top left"/>
        <Image name="Kept" picture="white" size="400 50" keepAspect="true"/>)");
    EXPECT_EQ(ScreenAreaOf(Named("Natural")), (Rect{{0, 1340}, {100, 1440}}));
    EXPECT_EQ(Named("Kept").Get<Image>()->Bounds(), Rect::Around({}, {50, 50}));
}

}  // namespace
