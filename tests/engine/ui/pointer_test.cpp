/*
 * Checks which object a touch reaches and what that object is told. The first tests ask UiObjectAt
 * directly through NameAt; the later ones send fingers down, across and up, and most then read
 * what TouchLog wrote. Its log is shared by all instances and emptied by Take, so each check sees
 * only what came since the last one.
 */
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "ui_test.h"

using namespace engine;

namespace {

class TouchLog : public Component, public PointerHandler {
public:
    // Makes Note callable from markup, as the onClick of the Left and Right buttons does.
    static void Describe(Type<TouchLog>& type) { type.Method("Note", &TouchLog::Note); }

    static std::string Take() { return std::exchange(log, {}); }

private:
    void Note(std::string what) { log += (log.empty() ? "" : " ") + what; }
    void OnPointerDown(const Pointer&) override { Note("down"); }
    void OnPointerUp(const Pointer&) override { Note("up"); }
    void OnPointerClick(const Pointer&) override { Note("click"); }

    // Static, so it can still be read after the component that wrote it is destroyed.
    inline static std::string log;
};

ENGINE_COMPONENT(TouchLog);

constexpr Vec2 kCenter{1280, 720};

std::string NameAt(Vec2 offset) {
    const Object* object = UiObjectAt(kCenter + offset);
    return object ? object->name : "";
}

using PointerTest = UiTest;

TEST_F(PointerTest, TheFrontmostThingThatStopsTouchesGetsThem) {
    AddScene(R"(
        <Canvas name="Front" order="1"><Button name="Upper" size="50" at="-600 0"/></Canvas>
        <Canvas name="Back">
          <Button name="Raised" size="50" at="100 0"><Image order="1"/></Button>
          <Button name="Covered" size="50"/>
          <Image name="Panel" size="1400 100" touchable="true"/>
          <Button name="Later" size="50" at="200 0"/>
          <Image name="Decoration" anchor="fill"/>
          <Button name="Disabled" size="50" at="300 0" interactable="false"/>
          <Button name="Hidden" size="50" at="400 0" active="false"/>
          <Button name="Shrunk" size="50" scale="0"/>
          <Fade name="Gone" alpha="0"><Button name="Faded" size="50" at="500 0"/></Fade>
          <Fade name="Leaving" touchable="false"><Button name="Numb" size="50" at="600 0"/></Fade>
          <Mask name="Window" size="100" at="-200 0"><Button name="Clipped" size="300 50"/></Mask>
          <Button name="Small" size="10" at="0 300" reach="20"/>
        </Canvas>)");
    const struct {
        // Panel wins at the centre over the earlier Covered, while Decoration and Shrunk, which
        // come later, stop no touch. Raised beats it through the order of its inner Image, and
        // Disabled still takes its touch. Small reaches 5 + 20 = 25 from its centre, so 22 hits
        // and 30 misses.
        Vec2 offset;
        std::string name;
    } cases[] = {{{0, 0}, "Panel"},    {{100, 0}, "Raised"}, {{200, 0}, "Later"},  {{300, 0}, "Disabled"},
                 {{400, 0}, "Panel"},  {{500, 0}, "Panel"},  {{600, 0}, "Panel"},  {{-200, 0}, "Clipped"},
                 {{-300, 0}, "Panel"}, {{-600, 0}, "Upper"}, {{22, 300}, "Small"}, {{30, 300}, ""}};
    for (const auto& [offset, name] : cases) EXPECT_EQ(NameAt(offset), name) << offset.x << ", " << offset.y;
}

TEST_F(PointerTest, CanvasesInTheWorldAreSeenThroughTheCameraAndLieBehindTheScreen) {
    AddScene(R"(
        <Camera name="Camera" at="10 0" halfHeight="3.6"/>
        <Canvas name="Hud"><Button name="Pause" size="20"/></Canvas>
        <Canvas name="Sign" space="world" order="5" at="10 0" scale="0.01"><Button name="Plank" size="100"/></Canvas>
        <Canvas name="Chart" space="camera"><Button name="Corner" size="100" anchor="top right"/></Canvas>)");
    Step();
    EXPECT_EQ(NameAt({0, 0}), "Pause");
    // A half height of 3.6 on 1440 pixels gives 200 pixels a unit, so the Plank, 100 * 0.01 = 1
    // unit wide, ends 100 pixels from the centre.
    EXPECT_EQ(NameAt({90, 0}), "Plank");
    EXPECT_EQ(NameAt({110, 0}), "");

    Named("Camera").SetPosition({-20, 3});
    Step();
    EXPECT_EQ(NameAt({1230, 670}), "Corner");
    EXPECT_LT(Distance(At("Corner"), {2510, 1390}), 0.1f);
}

TEST_F(PointerTest, ACutoutOverlayLetsTapsThroughItsHolesOnly) {
    AddCanvas(R"(
        <Button name="Behind" anchor="fill"/>
        <CutoutOverlay name="Overlay" anchor="fill">
          <Cutout name="Round" size="400"/>
          <Cutout name="Square" size="400" at="800 0" round="false"/>
          <Cutout name="Unused" size="400" at="-800 0" active="false"/>
        </CutoutOverlay>)");
    for (const Vec2 offset : {Vec2{0, 0}, {190, 0}, {970, 170}}) EXPECT_EQ(NameAt(offset), "Behind") << offset.x;
    // (170, 170) is about 240 from the centre, outside the round hole's radius of 200 though
    // inside its square; the inactive cutout opens nothing.
    for (const Vec2 offset : {Vec2{210, 0}, {170, 170}, {-800, 0}}) EXPECT_EQ(NameAt(offset), "Overlay") << offset.x;
}

TEST_F(PointerTest, AClickNeedsTheFingerToLiftOverWhatItPressed) {
    AddCanvas(
        R"(<TouchLog name="Cell" size="100"><Image name="Tab" size="100" at="100 0" touchable="true"/></TouchLog>)");
    Down(kCenter);
    Up(At("Tab"));
    // The Tab has no handler and belongs to the Cell, so lifting over it is still lifting over the
    // Cell.
    EXPECT_EQ(TouchLog::Take(), "down up click");

    Down(kCenter);
    Up({0, 0});
    EXPECT_EQ(TouchLog::Take(), "down up");

    Down(kCenter);
    // Losing the focus ends the press: the Cell gets its up, but no click.
    theEngine.SetFocus(false);
    Step();
    EXPECT_EQ(TouchLog::Take(), "down up");

    Down(kCenter);
    Named("Cell").Destroy();
    Step();
    Up(kCenter);
    EXPECT_EQ(TouchLog::Take(), "down");
}

TEST_F(PointerTest, AScrollViewTakesOverADragInAnyDirectionEvenWhileDisabled) {
    AddCanvas(
        R"(<ScrollView name="Strip" size="400" horizontal="true"><TouchLog name="Cell" size="2000 400"/></ScrollView>)");
    for (const bool enabled : {true, false}) {
        Named("Strip").Get<ScrollView>()->SetEnabled(enabled);
        Down(kCenter);
        Up(kCenter + Vec2{10, 0});
        EXPECT_EQ(TouchLog::Take(), "down up click");

        Down(kCenter);
        Move(kCenter - Vec2{0, 30});
        // The drag runs across the strip's axis and is taken over all the same. The Cell gets its
        // up at once, so the real lift adds nothing.
        EXPECT_EQ(TouchLog::Take(), "down up");
        Up(kCenter);
        EXPECT_EQ(TouchLog::Take(), "");
    }
}

TEST_F(PointerTest, FingersPressDifferentButtonsAtOnceButNeverTheSameTwice) {
    // The raw string needs a delimiter of its own, because the closing bracket and quote of each
    // onClick would end a plain one.
    AddCanvas(R"xml(
        <TouchLog/>
        <Button name="Left" size="100" at="-200 0" onClick="Note(left)"/>
        <Button name="Right" size="100" at="200 0" onClick="Note(right)"/>)xml");
    Down(At("Left"), 0);
    Down(At("Right"), 1);
    // Left is already held by finger 0, so finger 2 neither presses nor clicks it.
    Down(At("Left"), 2);
    Up(At("Left"), 2);
    Up(At("Right"), 1);
    Up(At("Left"), 0);
    EXPECT_EQ(TouchLog::Take(), "right left");
}

TEST_F(PointerTest, AButtonSinksWithoutSlippingFromTheFingerAndGreysWhenItCannotBeUsed) {
    AddCanvas(R"(<Button name="Buy" size="200" scale="2"><Image name="Face" anchor="fill"/></Button>)");
    Button& button = *Named("Buy").Get<Button>();
    int clicks = 0, sounds = 0;
    button.clicked.Subscribe(button, [&] { ++clicks; });
    Button::anyClicked.Subscribe(button, [&] { ++sounds; });

    // The button is 400 pixels wide, so this is 2 inside its edge. Sunk to 93 percent it reaches
    // only 186 from the centre, yet the lift here must still click.
    const Vec2 edge = kCenter + Vec2{198, 0};
    Down(edge);
    Play(0.5f);
    EXPECT_FLOAT_EQ(Named("Buy").LocalScale().x, 1.86f);
    Up(edge);
    Play(0.5f);
    EXPECT_EQ(Named("Buy").LocalScale().x, 2);

    Down(edge);
    button.interactable = false;
    Play(0.5f);
    Up(edge);
    EXPECT_EQ(Named("Face").Get<Image>()->shading.greyscale, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sounds, 1);
}

}  // namespace
