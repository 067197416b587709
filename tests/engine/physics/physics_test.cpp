/*
 * Builds small scenes from markup, steps the engine and checks who touched whom, what queries find
 * and how bodies move. A Feeler beside a collider or body writes each contact it is told of into
 * one shared string, in the order of the calls. Heard steps the engine, then takes that string and
 * empties it, so each comparison covers only what came since the last one.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/engine_test.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "support/expected_errors.h"

namespace engine {
namespace {

// Global because the scenes create the Feelers and a test has no other common place to hand them.
// Whatever is not taken with Heard turns up in the next one.
std::string contacts;

/// Notes "A+B" when A meets B and "A-B" when they part.
class Feeler : public Component {
public:
    // Runs after the note is made, so a test can change the scene in the middle of a contact
    // callback.
    std::function<void()> onEnter = [] {};

private:
    void Note(char sign, Collider& other) { contacts += Owner().name + sign + other.Owner().name + ' '; }
    void OnTriggerEnter(Collider& other) override {
        Note('+', other);
        onEnter();
    }
    void OnTriggerExit(Collider& other) override { Note('-', other); }
};
ENGINE_COMPONENT(Feeler);

class Touching : public EngineTest {
protected:
    // A trigger of radius 1, unless the attributes make it solid.
    static std::string Ball(const std::string& name, const std::string& attributes = "") {
        return "<Collider name='" + name + "' circle='1' " + attributes + "><Feeler/></Collider>";
    }
    static Collider& ColliderOf(std::string_view name) { return *Named(name).Get<Collider>(); }
    static Body& BodyOf(std::string_view name) { return *Named(name).Get<Body>(); }

    // With 0 frames it gives what was reported at once, without a step.
    std::string Heard(int frames = 1) {
        Step(frames);
        return std::exchange(contacts, "");
    }
};

TEST_F(Touching, TriggersFollowEveryChangeOfTheirObjectsAlsoInAPause) {
    Time::SetScale(0);
    AddScene(Ball("A", "layer='PlayerShot' at='9 0'") + R"(
        <object name='Arm'><Collider name='B' layer='Enemy' polygon='2 -1, 2 1, 4 0'/></object>)");
    Object &a = Named("A"), &arm = Named("Arm");
    // Each change builds on the state that the ones before it left. The polygon covers x from 2 to
    // 4; A moves to -4, so mirroring Arm brings the two together, and flattening it leaves no area
    // to touch. The half turn has the same effect as the mirroring. Without its parent B is back
    // at 2 to 4, which A reaches when its radius grows to 6.5: -4 + 6.5 = 2.5.
    const struct {
        const char* what;
        std::function<void()> change;
        const char* heard;
    } cases[] = {
        {"apart", [] {}, ""},
        {"moved",
         [&] {
             a.SetPosition({-4, 0});
         },
         ""},
        {"mirrored",
         [&] {
             arm.SetLocalScale({-1, 1});
         },
         "A+B "},
        {"still", [] {}, ""},
        {"flattened",
         [&] {
             arm.SetLocalScale({-1, 0});
         },
         "A-B "},
        {"half turn",
         [&] {
             arm.SetLocalScale(1), arm.SetLocalRotation({0, true});
         },
         "A+B "},
        {"other layer", [&] { a.layer = Layer("Enemy"); }, "A-B "},
        {"layer back", [&] { a.layer = Layer("PlayerShot"); }, "A+B "},
        {"new parent", [&] { Named("B").SetParent(nullptr, Keep::LocalPose); }, "A-B "},
        {"grown", [&] { a.SetLocalScale(6.5f); }, "A+B "},
        {"destroyed", [&] { Named("B").Destroy(); }, "A-B "},
    };
    for (const auto& [what, change, heard] : cases) {
        change();
        EXPECT_EQ(Heard(), heard) << what;
    }
}

TEST_F(Touching, AContactReachesTheColliderAndItsBodyAndEndsWhenEitherIsSwitchedOff) {
    AddScene("<Body name='Pig' kinematic='true'><Feeler/>" + Ball("A") + Ball("Far", "at='-1.5 0'") + "</Body>" +
             Ball("B", "at='1.5 0' solid='true'"));
    // A is 1.5 from B, less than the two radii together, while Far is 3 away and hears nothing.
    // The body hears of the contact of its collider A as well.
    EXPECT_EQ(Heard(), "A+B Pig+B B+A ");
    EXPECT_TRUE(ColliderOf("B").IsTouching(ColliderOf("A")));
    EXPECT_FALSE(ColliderOf("B").IsTouching(ColliderOf("Far")));

    ColliderOf("B").SetEnabled(false);
    // Switching a collider off reports the parting at once, with no step in between.
    EXPECT_EQ(Heard(0), "A-B Pig-B B-A ");
    ColliderOf("B").SetEnabled(true);
    EXPECT_EQ(Heard(), "A+B Pig+B B+A ");
    // A body that is not simulated takes its colliders out of contacts and queries alike, so
    // nothing is found at the centre of Far.
    BodyOf("Pig").SetSimulated(false);
    EXPECT_EQ(Heard(2), "A-B Pig-B B-A ");
    EXPECT_EQ(Physics::OverlapPoint({-1.5f, 0}), nullptr);
}

TEST_F(Touching, AShotThatEndsOnItsFirstHitIsFeltOnceAndItsNextLifeStartsClean) {
    AddScene(Ball("Shot", "layer='PlayerShot'") + Ball("A", "layer='Enemy' at='1 0'") +
             Ball("B", "layer='Enemy' at='-1 0'"));
    Object& shot = Named("Shot");
    // Shot overlaps both A and B, but switches itself off at the first contact, so B hears
    // nothing. A is still told of the meeting and the parting.
    shot.Get<Feeler>()->onEnter = [&] { shot.SetActive(false); };
    EXPECT_EQ(Heard(), "Shot+A A+Shot A-Shot ");

    // The shot now begins its next life inside the callback, far away. The overlap with B found in
    // the old place must not be reported to it, and the meeting with New comes only with the next
    // step.
    shot.Get<Feeler>()->onEnter = [&] {
        shot.SetActive(false);
        shot.SetPosition({50, 0});
        shot.SetActive(true);
        AddScene(Ball("New", "layer='Enemy' at='50 0'"));
    };
    shot.SetActive(true);
    EXPECT_EQ(Heard(), "A+Shot Shot+A A-Shot ");
    shot.Get<Feeler>()->onEnter = [] {};
    EXPECT_EQ(Heard(), "Shot+New New+Shot ");
}

TEST_F(Touching, QueriesSeeThisFramesPlacesAndOnlyTheirLayers) {
    AddScene(Ball("Ball", "layer='Enemy'") + "<Collider name='Box' box='2 4' offset='1 0' scale='-1 1'/>");
    Collider *ball = &ColliderOf("Ball"), *box = &ColliderOf("Box");
    Named("Ball").SetPosition({10, 0});
    Named("Box").SetPosition({6, 0});

    // The mirrored offset puts the centre at 6 - 1 = 5, so a width of 2 covers 4 to 6. No step has
    // run since the moves, so queries must take in new positions themselves.
    EXPECT_EQ(box->Bounds(), (Rect{{4, -2}, {6, 2}}));
    EXPECT_EQ(Physics::OverlapPoint({4.1f, 1.9f}), box);
    // Within the square around the ball, but about 1.13 from its centre.
    EXPECT_EQ(Physics::OverlapPoint({10.8f, 0.8f}), nullptr);
    // The circle covers x from 5.4 to 9.4 and so reaches the box, which ends at 6, and the ball,
    // which begins at 9.
    EXPECT_EQ(Physics::OverlapCircle({7.4f, 0}, 2), (std::vector{box, ball}));
    EXPECT_EQ(Physics::OverlapCircle({7.4f, 0}, 2, Layer("Enemy")), std::vector{ball});
    // The direction need not have length 1.
    EXPECT_EQ(Physics::Raycast({}, {3, 0}).value().point, (Vec2{4, 0}));
    // The box is on another layer, so the ray goes on to the ball at 10 - 1 = 9. A ray that starts
    // inside a collider has distance 0.
    EXPECT_EQ(Physics::Raycast({}, {1, 0}, Layer("Enemy")).value().distance, 9);
    EXPECT_EQ(Physics::Raycast({5, 0}, {0, 1}).value().distance, 0);
    EXPECT_FALSE(Physics::Raycast({12, 0}, {1, 0}));
    EXPECT_FALSE(Physics::Raycast({0, 2.1f}, {1, 0}));
}

TEST_F(Touching, AForceActsForOneStepAndABodyMovesEvenlyInSlowMotion) {
    AddScene("<Body name='Shot' mass='2' gravityScale='0' halfTurn='true'/>");
    Object& shot = Named("Shot");
    Time::SetScale(0.1f);
    // 600 / 2 = 300, acting for one physics step of 0.02 s, gives a speed of 6. A frame at a tenth
    // of the speed is 1/600 s, hence 0.01 a frame. Twelve such frames fit into one physics step,
    // so the shown position has to advance between steps as well.
    BodyOf("Shot").AddForce({600, 0});
    BodyOf("Shot").angularVelocity = 180;
    for (int frame = 1; frame <= 30; ++frame) {
        Step();
        ASSERT_NEAR(shot.Position().x, 0.01f * frame, 1e-5) << frame;
    }
    // 30 frames are 0.05 s, and 180 * 0.05 = 9 degrees.
    EXPECT_NEAR(shot.Up().Angle(), 90 + 9, 1e-2);

    // A body that is moved by hand flies on from there at its old speed, but one that is switched
    // off and on again stands still.
    shot.SetPosition({-5, 0});
    Step();
    EXPECT_NEAR(shot.Position().x, -4.99f, 1e-5);
    shot.SetActive(false);
    shot.SetActive(true);
    Step();
    EXPECT_NEAR(shot.Position().x, -4.99f, 1e-5);
}

TEST_F(Touching, BodiesThatCollideWeighWhatTheirTemplatesSay) {
    AddScene(R"(<Body name="Light" mass="1" gravityScale="0"><Collider box="1" solid="true"/></Body>
                <Body name="Heavy" mass="3" gravityScale="0" at="3 0"><Collider box="2" solid="true"/></Body>)");
    BodyOf("Light").velocity = {2, 0};
    Play(2);
    // The momentum of 1 * 2 is shared by a mass of 1 + 3, so both go on at 0.5.
    EXPECT_NEAR(BodyOf("Light").velocity.x, 0.5f, 0.02f);
    EXPECT_NEAR(BodyOf("Heavy").velocity.x, 0.5f, 0.02f);
}

TEST_F(Touching, AThrownBodyLandsWhereItWasAimed) {
    AddScene("<Body name='Shot' gravityScale='0.35'/>");
    // The upward speed equals gravity's pull over one second, so the body rises for one second and
    // falls for another, covering 6 * 2 = 12. The tolerance leaves room for the error of finite
    // steps.
    BodyOf("Shot").velocity = {6, 0.35f * 9.81f};
    Play(2);
    EXPECT_LT(Distance(Named("Shot").Position(), {12, 0}), 0.07f);
}

TEST_F(Touching, ASolidBodyRestsOnWhatItsLayerMeetsUntilItTurnsIntoATrigger) {
    AddScene(R"(<Collider name='Net' box='20 1' at='0 2' solid='true' layer='Enemy'/>
                <Collider name='Sea' box='20 1' solid='true'/>
                <Collider name='Flat' box='20 1' at='0 1' scale='1 0.001' solid='true'/>
                <Body name='Coin' at='0 3' scale='-2 2' mass='0.15'><Collider box='0.2' solid='true'/><Feeler/></Body>)");
    Named("Flat").SetPosition({40, 0});
    EXPECT_EQ(Heard(120), "");
    // The coin falls through Net, whose layer it does not meet, and past the place that Flat has
    // left. Sea ends at 0.5, and half of the coin's scaled box is 0.2, hence 0.7. Resting on a
    // solid collider makes no trigger call.
    EXPECT_NEAR(Named("Coin").Position().y, 0.7f, 0.025f);

    // As a trigger it sinks through Sea, entering and leaving it.
    ColliderOf("Coin").solid = false;
    EXPECT_EQ(Heard(60), "Coin+Sea Coin-Sea ");
}

TEST_F(Touching, ABadShapeIsReportedWithItsLine) {
    ExpectedErrors errors;
    // A gives no shape, B both a box and a polygon.
    AddScene("<Collider name='A'/>\n<Collider name='B' box='1' polygon='0 0, 2 0, 1 0.2, 1 2'/>");
    EXPECT_THAT(errors.messages,
                testing::UnorderedElementsAre(testing::StartsWith("test.xml:1"), testing::StartsWith("test.xml:2")));
}

}  // namespace
}  // namespace engine
