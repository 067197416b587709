/*
 * Draws small scenes off screen and compares single pixels with the colours expected at points of
 * the world. Show replaces the last scene and steps one frame, the renderer draws into a bitmap,
 * and Expect finds the pixel for each point. The window is made only when the renderer first asks
 * for a context, which lets some tests prove that measuring or capturing draws nothing yet.
 */
#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <fstream>

#include "engine/core/host.h"
#include "engine/engine_test.h"
#include "engine/render/sprite.h"
#include "engine/render/trail_renderer.h"
#include "platform/window/window.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

constexpr uint32_t kBlack = 0, kWhite = 0xffffff, kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;
constexpr Vec2 kScreen{400, 400};

/// The colour that a point of the world should have.
struct Probe {
    Vec2 at;
    uint32_t rgb;
};

struct Case {
    const char* scene;
    std::vector<Probe> probes;
};

/// Owns the window, which has to outlive the engine.
struct WithWindow {
    std::optional<platform::Window> window;
};

/// The camera sees -2 to 2 on both axes, at one pixel to an art unit.
class RendererTest : protected WithWindow, public EngineTest {
protected:
    RendererTest() {
        Screen::Resize(kScreen);
        // The camera has a scene of its own, so it stays when Show unloads the objects.
        AddScene(R"(<Camera name="Camera" halfHeight="2"/>)", "View");
        // Only stores the function; the window is created when the renderer calls it.
        renderer.makeContext = [this] { window.emplace(platform::WindowSettings{.size = kScreen, .offscreen = true}); };
    }

    void Show(const std::string& objects) {
        if (shown) Scenes::Get().Unload("Test");
        shown = &AddScene(objects);
        Step();
    }

    static void Expect(const Bitmap& bitmap, const std::vector<Probe>& probes) {
        for (const auto [at, rgb] : probes) {
            // Rows count from the top, so y is turned round: the point (.2, .8) is pixel (220,
            // 120).
            const int x = FloorToInt(200 + at.x * 100), y = FloorToInt(200 - at.y * 100);
            const uint8_t* pixel = &bitmap.pixels.at((y * bitmap.width + x) * Bitmap::kChannels);
            // Shifts of 16, 8 and 0 pick out red, green and blue. A difference of 3 in 255 is let
            // pass as rounding.
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(pixel[i], rgb >> (16 - 8 * i) & 0xff, 3)
                    << "channel " << i << " at " << at.x << " " << at.y;
        }
    }

    void Check(std::initializer_list<Case> cases) {
        for (const Case& test : cases) {
            SCOPED_TRACE(test.scene);
            Show(test.scene);
            Expect(renderer.DrawToBitmap(), test.probes);
        }
    }

    Renderer& renderer = Renderer::Get();
    // Root of the scene on show, null until the first Show.
    Object* shown = nullptr;
};

TEST_F(RendererTest, PlacesAPictureByItsPivotPoseAndCamera) {
    // The picture is one unit wide with its pivot at the bottom left: red and green above, blue
    // and white below. Flipping therefore moves it to the other side of the pivot. Turned by 90
    // degrees at (1, 0), the red point (.2, .8) goes to (1 - .8, .2). The camera Near draws over
    // the first one and shows half as much, so its picture appears twice as large, while probes
    // keep the first camera's measure.
    Check({
        {R"(<Sprite name="S" picture="swatches/quarters"/>)",
         {{{.2, .8}, kRed}, {{.8, .8}, kGreen}, {{.2, .2}, kBlue}, {{.995, .005}, kWhite}, {{1.005, .2}, kBlack}}},
        {R"(<Sprite name="S" picture="swatches/quarters" flipX="true"/>)", {{{-.2, .8}, kRed}, {{.2, .8}, kBlack}}},
        {R"(<Sprite name="S" picture="swatches/quarters" scale="2 -1"/>)", {{{1.5, -.8}, kGreen}}},
        {R"(<Sprite name="S" picture="swatches/quarters" halfTurn="true" angle="90"/>)",
         {{{.8, .2}, kRed}, {{.8, .8}, kGreen}, {{.2, .8}, kWhite}, {{-.2, .2}, kBlack}}},
        {R"(<Sprite name="S" picture="swatches/quarters" at="1 0" angle="90"/>)",
         {{{.2, .2}, kRed}, {{.2, .8}, kGreen}}},
        {R"(<Camera name="Near" at="5 0" halfHeight="1" background="#0f0"/>
            <Sprite name="S" picture="swatches/quarters" at="5 0"/>)",
         {{{.5, 1.5}, kRed}, {{-1, -1}, kGreen}}},
    });
}

TEST_F(RendererTest, TheWindowIsUprightAlsoAfterDrawingToABitmap) {
    Show(R"(<Sprite name="S" picture="swatches/quarters"/>)");
    renderer.DrawToBitmap();
    renderer.DrawToWindow();
    std::array<uint8_t, 4> topLeftQuarter{};
    // OpenGL counts rows from the bottom, so row 280 is 80 pixels above the middle and this is the
    // point (.2, .8). It reads what was drawn last, hence the window after the bitmap.
    glReadPixels(220, 280, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, topLeftQuarter.data());
    EXPECT_EQ(topLeftQuarter, (std::array<uint8_t, 4>{255, 0, 0, 255}));
}

TEST_F(RendererTest, AveragesAPictureThatIsShrunk) {
    // The points lie in three neighbouring pixels. All must show the mean of the stripes, a
    // quarter of white, where picking single texels could give a different colour in each.
    Check({{R"(<Sprite name="S" picture="swatches/stripes" scale="0.2"/>)",
            {{{0, 0}, 0x404040}, {{.015, 0}, 0x404040}, {{.025, 0}, 0x404040}}}});
}

TEST_F(RendererTest, ShadesAndBlendsWithPremultipliedAlpha) {
    // Glass is red at half alpha, so red 0x80 is added to the half of the blue that shines
    // through, 0x7f. Fading halves both colour and cover: 0x40 and 0xbf. Additive keeps all the
    // blue, and brightness changes the red but not the cover. Greyscale turns the red into 0.299 *
    // 0x80 = 0x26 in each channel, and 0x7f + 0x26 = 0xa5.
    const struct {
        const char* fields;
        uint32_t overBlue;
    } cases[] = {
        {R"(picture="swatches/glass")", 0x80007f},
        {R"(picture="swatches/glass" color="#ffffff80")", 0x4000bf},
        {R"(picture="swatches/glass" additive="true")", 0x8000ff},
        {R"(picture="swatches/glass" brightness="0.5")", 0x40007f},
        {R"(picture="swatches/glass" greyscale="1")", 0x2626a5},
        {R"(picture="swatches/glass" flash="1")", 0x8080ff},
        // Large and opaque, but no longer once it is faded.
        {R"(picture="swatches/quarters" at="-1 -3" size="4" color="#ffffff80")", 0x80007f},
    };
    for (const auto [fields, overBlue] : cases) {
        SCOPED_TRACE(fields);
        Show(fmt::format(R"(<Sprite name="Sea" picture="white" size="4" color="#00f"/><Sprite name="S" {}/>)", fields));
        Expect(renderer.DrawToBitmap(), {{{0, 0}, overBlue}});
    }
}

TEST_F(RendererTest, SlicesTilesAndFills) {
    // Borders keep their width when the frame is stretched. Tiles start at -1, 0 and 1, and the
    // last is cut off at -1 + 2.7 = 1.7. Turning fills start at the top: 0.125 is 45 degrees,
    // which takes in (-.4, .5) at about 39 but not (-.6, .5) at about 50. Likewise 0.625 is 225
    // degrees clockwise.
    Check({
        {R"(<Sprite name="S" picture="swatches/frame" size="3 2"/>)",
         {{{-1.42, 0}, kRed}, {{-1.38, 0}, kBlue}, {{0, .72}, kRed}, {{0, .68}, kBlue}, {{0, -.88}, kBlue}}},
        {R"(<Sprite name="S" picture="swatches/quarters" at="-1 0" size="2.7 1" tiled="true"/>)",
         {{{-.005, .8}, kGreen}, {{.005, .8}, kRed}, {{1.45, .8}, kRed}, {{1.65, .8}, kGreen}, {{1.75, .8}, kBlack}}},
        {R"(<Sprite name="S" picture="swatches/quarters" fill="0.7"/>)",
         {{{.45, .8}, kRed}, {{.68, .8}, kGreen}, {{.72, .8}, kBlack}}},
        {R"(<Sprite name="S" picture="white" size="2" fill="0.25" fillFrom="top"/>)",
         {{{0, .55}, kWhite}, {{0, .45}, kBlack}}},
        {R"(<Sprite name="S" picture="white" size="2" fill="0.125" fillFrom="anticlockwise"/>)",
         {{{-.4, .5}, kWhite}, {{-.6, .5}, kBlack}, {{.1, .5}, kBlack}, {{.4, -.5}, kBlack}}},
        {R"(<Sprite name="S" picture="white" size="2" fill="0.625" fillFrom="clockwise"/>)",
         {{{.5, .5}, kWhite}, {{-.4, -.5}, kWhite}, {{-.6, -.5}, kBlack}, {{-.5, .5}, kBlack}}},
    });
}

TEST_F(RendererTest, SortsFadesAndClipsDownTheTree) {
    // An order counts only within its own group, so the 9 inside G does not lift it above B, and a
    // canvas covers the world whatever the orders. Fades multiply, 0.5 * 0.5 = 0.25 of white, or
    // 0x40. Nested masks leave what both allow, here a square reaching 0.7 each way.
    Check({
        {R"(<Sprite name="A" picture="white" color="#f00" order="1"/><Sprite name="B" picture="white"/>)",
         {{{}, kRed}}},
        {R"(<SortingGroup name="G"><Sprite name="A" picture="white" color="#f00" order="9"/></SortingGroup>
            <Sprite name="B" picture="white"/>)",
         {{{}, kWhite}}},
        {R"(<Canvas name="C" order="-5"><Sprite name="A" picture="white" size="500" color="#f00"/></Canvas>
            <Sprite name="B" picture="white" order="9"/>)",
         {{{}, kRed}}},
        {R"(<Fade name="F" alpha="0.5"><object name="A"><Sprite picture="white"/><Fade alpha="0.5"/></object></Fade>)",
         {{{}, 0x404040}}},
        {R"(<Mask name="M" size="1.4 4"><Mask name="N" size="4 1.4">
                <Sprite name="A" picture="swatches/quarters" at="1 0" angle="90"/></Mask></Mask>)",
         {{{.2, .2}, kRed}, {{.6, .6}, kWhite}, {{.2, .6}, kGreen}, {{.75, .2}, kBlack}, {{.2, .75}, kBlack}}},
    });
}

TEST_F(RendererTest, MergesDrawsOnlyWhereTheirOrderCannotShow) {
    Show(R"(<repeat i="0..4"><Sprite name="Row" picture="swatches/frame" at="0 {i * 0.7 - 1.4}" size="2 0.5">
                <Sprite name="Mark" picture="white" size="0.2" color="#0f0"/>
            </Sprite></repeat>
            <Sprite name="Cover" picture="swatches/frame" at="0 1.4" size="1" active="false"/>
            <Sprite name="Beyond" picture="white" at="9 0" size="9"/>)");
    // The five rows do not overlap, so their frames can go into one call and their marks into a
    // second. Beyond lies outside the camera's view and costs nothing.
    EXPECT_EQ(renderer.Measure().drawCalls, 2);
    EXPECT_FALSE(window);

    // Cover lies over the mark of the top row, at 4 * 0.7 - 1.4 = 1.4. It has to be drawn after
    // that mark and cannot join the other frames, which makes a third call.
    Named("Cover").SetActive(true);
    EXPECT_EQ(renderer.Measure().drawCalls, 3);
    Expect(renderer.DrawToBitmap(), {{{0, 0}, kGreen}, {{0, 1.4}, kBlue}});
}

TEST_F(RendererTest, DrawsLinesDotsAndParticles) {
    // The first line is in world space, so its object at (9, 9) does not shift it. Its alpha falls
    // along the length of 4: after 1 it is 0.75, or 0xbf, and after 3 it is 0.25, or 0x40. Dots
    // are spaced along the whole line, and the corner at -0.7 does not restart them. The particle
    // is 0.25 * 2 = 0.5 wide, so it ends 0.25 from its centre.
    Check({
        {R"(<LineRenderer name="L" at="9 9" points="-1 0, 1 0, 1 2" width="0.2" startColor="#f00" endColor="#f000"/>)",
         {{{-.995, 0}, kRed}, {{0, .08}, 0xbf0000}, {{0, .12}, kBlack}, {{1, 1}, 0x400000}}},
        {R"(<LineRenderer name="L" at="0 1" space="local" points="-1 0, -0.7 0, 1 0" width="0.2" dot="white" dotSpacing="0.5"/>)",
         {{{-.5, 1}, kWhite}, {{-.25, 1}, kBlack}, {{0, 1}, kWhite}}},
        {R"(<ParticleSystem name="P" at="1 1" scale="2" burst="1" size="0.25" colors="#0f0"/>)",
         {{{1.2, 1.2}, kGreen}, {{1.3, 1}, kBlack}}},
        // The canvas is 2560 units across, so a quarter of that is one world unit.
        {R"(<Canvas name="C"><ParticleSystem name="P" at="640 0" burst="1" size="320"/></Canvas>)",
         {{{1.2, 0}, kWhite}, {{1.3, 0}, kBlack}}},
    });
}

TEST_F(RendererTest, ATrailStaysBehindAndFadesOnceItStopsEmitting) {
    Show(R"(<TrailRenderer name="Shot" at="-2 0" time="0.5" width="0.3" taper="1" endColor="#fff"/>)");
    for (int frame = 0; frame < 60; ++frame) {
        Named("Shot").Translate({0.05f, 0});
        Step();
    }
    // The shot went from -2 to 1 at 3 units a second, so half a second of trail is 1.5 long and
    // begins at -0.5.
    Expect(renderer.DrawToBitmap(),
           {{{-.55, 0}, kBlack}, {{-.45, 0}, kWhite}, {{.95, .1}, kWhite}, {{1.05, 0}, kBlack}});

    Named("Shot").Get<TrailRenderer>()->emitting = false;
    // The jump must not draw a stretch of trail; (1.5, .5) lies on the way to the new place. After
    // 0.25 s the older half is gone, up to 0.25, and after 0.55 s there is nothing to draw.
    Named("Shot").SetPosition({50, 50});
    Play(0.25f);
    Expect(renderer.DrawToBitmap(), {{{.2, 0}, kBlack}, {{.3, 0}, kWhite}, {{1.5, .5}, kBlack}});
    Play(0.3f);
    EXPECT_EQ(renderer.Measure().triangles, 0);
}

TEST_F(RendererTest, ACaptureKeepsTheWorldOfItsMomentWithoutTheScreen) {
    Show(R"(<Sprite name="S" picture="swatches/quarters"/>
            <Canvas name="C"><Sprite name="Hud" picture="white" size="9000"/></Canvas>)");
    const Picture capture = renderer.CaptureWorld();
    // Nothing has been drawn yet, and the captured scene is replaced before anything is, so the
    // capture has to hold its own record of the world.
    EXPECT_FALSE(window);

    Show(R"(<Sprite name="Preview" scale="0.5"/>)");
    // Takes the right half. The pivot stays at the middle of the whole capture, so at scale 0.5
    // the point (.1, .4) shows what was at (.2, .8).
    Named("Preview").Get<Sprite>()->picture = capture.Cropped({{0.5f, 0}, {1, 1}});
    Expect(renderer.DrawToBitmap(), {{{.1, .4}, kRed}, {{.4, .1}, kWhite}, {{.7, .7}, kBlack}});

    const TempFolder folder;
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // when it is read. It holds the whole capture, not the cropped part.
    std::ofstream(folder / "shared.png") << EncodePng(capture->texture.Load());
    Expect(ReadPng(folder / "shared.png"), {{{.2, .8}, kRed}, {{.8, .2}, kWhite}, {{-1, -1}, kBlack}});
}

TEST_F(RendererTest, ReleasesAnUnusedPageButKeepsWhatWasWritten) {
    Show(R"(<Sprite name="Page" picture="swatches/glass"/><Sprite name="Written" at="1 0"/>)");
    Texture written(4, 4);
    Named("Written").Get<Sprite>()->picture = Picture({.texture = written, .bounds = Rect::Around({}, {80, 80})});
    renderer.DrawToBitmap();
    // Written after the first draw, so the change has to reach a texture already in use. 4 * 2
    // pixels of 4 bytes make the 32; they fill the upper half and leave the lower one black.
    written.Write(0, 0, {4, 2, std::vector<uint8_t>(32, 255)});
    renderer.DrawToBitmap();

    shown->SetActive(false);
    Play(61);
    renderer.DrawToBitmap();
    // Only the written texture remains, 4 * 4 * 4 = 64 bytes. Its pixels come from no file and
    // could not be loaded again, while the page of glass can, as the last check shows.
    EXPECT_EQ(renderer.Measure().textureBytes, 4u * 4 * Bitmap::kChannels);

    shown->SetActive(true);
    Expect(renderer.DrawToBitmap(), {{{0, 0}, 0x800000}, {{1, .2}, kWhite}, {{1, -.2}, kBlack}});
}

}  // namespace
}  // namespace engine
