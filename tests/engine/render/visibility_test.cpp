/*
 * Checks when a component hears that its object enters or leaves the view, and which camera
 * Camera::Main picks. Lookout's string is never emptied, so each expectation holds the whole
 * history.
 */
#include "engine/core/host.h"
#include "engine/engine_test.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

/// Notes '+' when it comes into view and '-' when it leaves.
class Lookout : public Component {
public:
    std::string sightings;

private:
    void OnVisible() override { sightings += '+'; }
    void OnInvisible() override { sightings += '-'; }
};

using VisibilityTest = EngineTest;

TEST_F(VisibilityTest, FollowsTheBoundsTheCameraAndActivation) {
    Screen::Resize({200, 100});
    // The view is 8 by 4 units and ends at x = 4. The pig's half width is 1, so its left edge is
    // at 4.1 here and at 3.9 after the move.
    AddScene(R"(<Camera name="Camera" halfHeight="2"/><Sprite name="Pig" picture="white" at="5.1 0" scale="-2 1"/>)");
    Object& pig = Named("Pig");
    const Lookout& lookout = pig.Add<Lookout>();
    Step(2);
    EXPECT_EQ(lookout.sightings, "");

    pig.SetPosition({4.9f, 0});
    Step(2);
    EXPECT_EQ(lookout.sightings, "+");

    // As when a pool takes it back and hands it out again within one frame.
    pig.SetActive(false);
    EXPECT_EQ(lookout.sightings, "+-");
    pig.SetActive(true);
    Step();
    EXPECT_EQ(lookout.sightings, "+-+");

    // The view now ends at 3, so the move brings the '-' and deactivating an unseen pig adds none.
    Named("Camera").SetPosition({-1, 0});
    Step(2);
    pig.SetActive(false);
    EXPECT_EQ(lookout.sightings, "+-+-");
}

TEST_F(VisibilityTest, TheNewestRunningCameraIsTheMainOne) {
    Screen::Resize({200, 100});
    AddScene(R"(<Camera name="Old"/><Camera name="New" at="10 1" halfHeight="2"/>)");
    // The lower right corner: 10 + 4 across, 1 - 2 down.
    EXPECT_LT(Distance(Camera::Main()->ScreenToWorld({200, 0}), {14, -1}), 1e-4f);
    Named("New").SetActive(false);
    EXPECT_EQ(&Camera::Main()->Owner(), &Named("Old"));
    Named("Old").Destroy();
    Step();
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace engine
