/*
 * Tries four small widgets in scenes written inline, on top of a bare scene loaded by the fixture.
 * Each test builds its objects, finds them by name, changes their state or lets time pass, and
 * reads back clicks, shading or geometry. Some of that state is static, such as the screen's safe
 * area and the flag for the opening screens, so tests set it themselves before relying on it.
 */
#include "engine/core/host.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect_transform.h"
#include "game/game_test.h"
#include "game/shell/curved_text.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/grayscale_sprite.h"
#include "game/shell/sprite_button.h"

namespace game {
namespace {

using engine::Vec2;

class Widgets : public GameTest {
protected:
    Widgets() { Play("scene Islet\nwait 0"); }
};

TEST_F(Widgets, ASpriteButtonTakesOnlyCleanTapsThatNothingCovers) {
    AddScene(R"(<Camera name="Eye"/>
                <object name="Bell"><Collider box="2 2"/><SpriteButton/></object>
                <Canvas name="Menus"><Image name="Cover" anchor="fill" touchable="true" active="false"/></Canvas>)");
    SpriteButton& bell = *Named("Bell").Get<SpriteButton>();
    int clicks = 0;
    bell.clicked.Subscribe(bell, [&] { ++clicks; });
    // A slide of zero is a plain tap. The exchange empties the counter, so each call judges its
    // own gesture alone, and a double click fails as much as none.
    const auto clicked = [&](float slide = 0) {
        const Vec2 middle = engine::Screen::size / 2;
        pilot.Drag(middle, middle + Vec2{slide, 0});
        return std::exchange(clicks, 0) == 1;
    };

    // Set first, so that the missing SetEnabled is what stops the next tap.
    EscHandlerMainMenu::RequiredStuffShown = true;
    EXPECT_FALSE(clicked()) << "not enabled yet";
    bell.SetEnabled(true);
    EXPECT_TRUE(clicked(10));
    // A finger may wander 10 pixels and still click, but not 30.
    EXPECT_FALSE(clicked(30));

    Named("Cover").SetActive(true);
    EXPECT_FALSE(clicked()) << "under a menu";
    Named("Cover").SetActive(false);
    EscHandlerMainMenu::RequiredStuffShown = false;
    EXPECT_FALSE(clicked()) << "during the opening screens";
    EscHandlerMainMenu::RequiredStuffShown = true;

    pilot.Press(engine::Screen::size / 2);
    // Enabling the button again must not revive the press that began before it was disabled.
    bell.SetEnabled(false);
    bell.SetEnabled(true);
    pilot.Release();
    EXPECT_EQ(clicks, 0) << "disabled under the finger";
}

TEST_F(Widgets, ResettingAGrayscaleSpriteEndsItsFade) {
    AddScene(R"(<Sprite name="Shield" picture="white"><GrayscaleSprite sprites="."/></Sprite>)");
    GrayscaleSprite& shield = *Named("Shield").Get<GrayscaleSprite>();
    const engine::Shading& shading = Named("Shield").Get<engine::Sprite>()->shading;
    shield.Grayout();
    pilot.Wait(0.6f);
    EXPECT_EQ(shading.greyscale, 1);
    EXPECT_FLOAT_EQ(shading.brightness, 0.6f);

    shield.ReturnColor();
    pilot.Wait(0.2f);
    // The reset comes 0.2 seconds into the return to colour. A fade still running would have
    // lowered the greyscale by the check 0.6 seconds later.
    shield.Reset(false);
    pilot.Wait(0.6f);
    EXPECT_EQ(shading.greyscale, 1);
}

TEST_F(Widgets, TheSafeZoneAvoidsANotch) {
    engine::Screen::safeArea = {{80, 36}, {1280, 720}};
    AddScene(R"(<Canvas name="Menus">
                  <ApplySafeZone name="Both" anchor="fill"/>
                  <ApplySafeZone name="Sideways" anchor="fill" moveOnlyByX="true"/>
                </Canvas>)");
    // The notch takes 80 from the side and 36 from the other axis; with moveOnlyByX the second
    // stays 0.
    const Vec2 both = Named("Both").Frame()->WorldArea().min, sideways = Named("Sideways").Frame()->WorldArea().min;
    EXPECT_LT(Distance(both, {80, 36}), 0.01f);
    EXPECT_LT(Distance(sideways, {80, 0}), 0.01f);
}

TEST_F(Widgets, CurvedTextSinksInTheMiddleAndLeansWithItsCurve) {
    AddScene(R"(<CurvedText name="Word" text="HHHHH" size="900 200" scaleMultiplierPerCharacter="8"/>)");
    CurvedText& word = *Named("Word").Get<CurvedText>();
    const auto bent = word.Quads();
    word.enableVertexWarping = false;
    const auto straight = word.Quads();

    // Quad 2 is the middle of five letters. Its drop of 40 equals the multiplier 8 times the five
    // characters.
    EXPECT_NEAR(bent[2].corners[0].y, straight[2].corners[0].y - 40, 0.5f);
    // Along a curve that sinks in the middle, the first letter slopes down towards the centre and
    // the last one up away from it, so the same two corners compare in opposite ways.
    EXPECT_GT(bent[0].corners[0].y, bent[0].corners[3].y);
    EXPECT_LT(bent[4].corners[0].y, bent[4].corners[3].y);
}

}  // namespace
}  // namespace game
