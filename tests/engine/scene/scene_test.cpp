/*
 * Runs small scenes built from markup through the engine and compares what happened, and in which
 * order, with an expected text. Witness components append "name:event " entries to one shared
 * diary; a test sets the scene up, lets frames pass with Step or Play, then takes the diary, which
 * also empties it for the next expectation. The tests cover creation and destruction, the stages
 * of a frame, clocks, routines, transforms, scene loading, templates, error messages and touches.
 */
#include <gmock/gmock.h>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/engine_test.h"
#include "engine/physics/collider.h"
#include "engine/scene/action.h"
#include "engine/scene/input.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/template.h"
#include "support/expected_errors.h"

namespace engine {
namespace {

std::string diary;

// Empties the diary as it reads it, so setup entries that a test doesn't care about must be taken
// before the part under test.
std::string TakeDiary() { return std::exchange(diary, ""); }

struct Cargo {
    static void Describe(Type<Cargo>& type) { type.Field("tons", &Cargo::tons); }
    int tons = 0;
};

/// Writes what happens to it into the diary.
class Witness : public Component {
public:
    // Markup and Call find fields and methods by the names given here. The switches notesUpdates,
    // notesSteps and onDisable are left out, so tests set them in code.
    static void Describe(Type<Witness>& type) {
        type.Field("word", &Witness::word);
        type.Field("mate", &Witness::mate);
        type.Field("crew", &Witness::crew);
        type.Field("cargo", &Witness::cargo);
        type.Field("onSignal", &Witness::onSignal);
        type.Method("Ring", &Witness::Ring);
        type.Method("Count", &Witness::Count);
    }

    void Ring() { Note("ring"); }
    void Count(int number) { Note(std::to_string(number)); }

    // Notes "a" before its first wait, "b" after a tenth of a second of game time and "c" after
    // another tenth of real time. With the time scale at 0 it can pass the second wait but not the
    // first.
    Routine Row() {
        Note("a");
        co_await Seconds(0.1f);
        Note("b");
        co_await RealSeconds(0.1f);
        Note("c");
    }

    std::string word;
    Ref<Witness> mate;
    std::vector<Ref<Object>> crew;
    std::vector<Cargo> cargo;
    Action onSignal;
    // Off by default, or every frame would add entries to tests that look for something else.
    bool notesUpdates = false, notesSteps = false;
    // Starts as an empty lambda because OnDisable calls it unchecked, and calling an empty
    // std::function throws.
    std::function<void()> onDisable = [] {};

private:
    void Note(const std::string& what) { diary += Owner().name + ":" + what + " "; }
    // Adding the mate's word shows that links and the mate's own fields are already filled in when
    // OnCreate runs.
    void OnCreate() override { Note("create" + (mate ? "+" + mate->word : "")); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        if (notesUpdates) Note("update");
    }
    void OnPhysicsStep() override {
        if (notesSteps) Note("step");
    }
    void OnTriggerEnter(Collider&) override { Note("touch"); }
    void OnVisible() override { Note("seen"); }
    void OnDisable() override { onDisable(); }
};
ENGINE_COMPONENT(Witness);

class Scene : public EngineTest {
protected:
    // The object must exist and hold a Witness, since the result is dereferenced at once.
    static Witness& WitnessOf(std::string_view path) { return *Named(path).Get<Witness>(); }

    // The frame takes the witness past OnStart, and its create and start entries are dropped, so
    // the test begins with an empty diary.
    Witness& StartedWitness() {
        AddScene("<Witness name='A'/>");
        Step();
        TakeDiary();
        return WitnessOf("A");
    }
};

// The point is written out three times, so pass an expression without side effects.
#define EXPECT_POINT(point, expectedX, expectedY) \
    EXPECT_LT(Distance(point, {expectedX, expectedY}), 1e-4f) << (point).x << " " << (point).y

// A's mate C stands later in the file, yet its word is known when A is created. C is created
// although disabled, as only its object's activity counts, but it never starts. B waits for its
// first activation.
TEST_F(Scene, CreatesOnceInFileOrderOnFirstActivationWithFieldsFilled) {
    AddScene(R"(<Witness name="A" mate="C"><Witness name="B" active="false"/></Witness>
                <Witness name="C" word="ahoy" enabled="false"/>)");
    EXPECT_EQ(TakeDiary(), "A:create+ahoy C:create ");

    WitnessOf("B").notesUpdates = true;
    // The second activation must not create B again, and its start still waits for the frame.
    for (const bool active : {true, false, true}) Named("B").SetActive(active);
    Step(2);
    EXPECT_EQ(TakeDiary(), "B:create A:start B:start B:update B:update ");
}

// The delayed call, the routine and the subscription would each write to the diary within the
// second played. Only the "a" that the routine noted before Destroy may be there.
TEST_F(Scene, DestructionWaitsForTheFrameAndEndsAllThatTheObjectOwned) {
    const Ref<Witness> witness = &StartedWitness();
    Event<> bell;
    bell.Subscribe(*witness, [&] { witness->Ring(); });
    witness->Call("Ring", 0.1f);
    witness->Start(witness->Row());

    witness->Owner().Destroy();
    // Destroy only marks the object. The reference turns false once a frame has passed, and using
    // it then throws.
    EXPECT_TRUE(witness);
    Play(1);
    bell.Raise();
    EXPECT_FALSE(witness);
    EXPECT_EQ(TakeDiary(), "A:a ");
    EXPECT_THROW(witness->Ring(), std::logic_error);
}

TEST_F(Scene, AFarewellCanRescueAChildAndDoomAnotherButNotReviveItsObject) {
    AddScene("<Witness name='A'><Witness name='Child'/></Witness><Witness name='B'/>");
    const Ref<Witness> a = &WitnessOf("A"), b = &WitnessOf("B"), child = &WitnessOf("Child");
    a->notesUpdates = b->notesUpdates = child->notesUpdates = true;
    // Runs while A is on its way out: the child moved to the root must live on, B must go in the
    // same frame, and switching A on again must have no effect.
    a->onDisable = [&] {
        child->Owner().SetParent(nullptr);
        b->Owner().Destroy();
        a->Owner().SetActive(true);
        EXPECT_FALSE(a->Running()) << "the scheduler would be left with a dead component";
    };
    a->Owner().Destroy();
    // A repeated Destroy must change nothing.
    a->Owner().Destroy();
    Step();
    EXPECT_FALSE(a || b);

    TakeDiary();
    Step();
    EXPECT_EQ(TakeDiary(), "Child:update ");
}

TEST_F(Scene, AFrameRunsItsStagesInOrder) {
    // Rock and A stand 60 units apart and out of view, so the first frame brings neither a touch
    // nor a sighting. Both are then moved to the origin.
    AddScene(R"(<Camera name="Camera"/><Collider name="Rock" circle="1" at="30 0"/>
                <Witness name="A" at="-30 0"><Collider circle="1"/><Sprite picture="white"/></Witness>)");
    Step();
    TakeDiary();
    Witness& witness = WitnessOf("A");
    witness.notesUpdates = witness.notesSteps = true;
    Named("Rock").SetPosition({});
    witness.Owner().SetPosition({});
    TweenProgress(witness, 0.1f, nullptr).Then(witness, [&] { witness.Count(1); });
    witness.Start(witness.Row());
    witness.Call("Ring", 0.1f);
    witness.onDisable = [&] { witness.Count(2); };
    witness.Owner().Destroy();
    // One frame of 0.1 s holds five physics steps of 0.02 s, with the touch right after the first.
    // Then come the update, the delayed call, the routine, the tween's end (1), visibility, and
    // last the destruction asked for before the frame (2).
    theEngine.Step(0.1f);
    EXPECT_EQ(TakeDiary(), "A:a A:step A:touch A:step A:step A:step A:step A:update A:ring A:b A:1 A:seen A:2 ");
}

TEST_F(Scene, ThePhysicsStepAndTheLongestFrameCanChangeInPlay) {
    Witness& witness = StartedWitness();  // a sixtieth of a second, five sixths of a step, into the game
    witness.notesSteps = true;
    // Each entry has one colon and only steps are noted, so the colons count the steps.
    const auto steps = [] { return std::ranges::count(TakeDiary(), ':'); };

    // A quarter of the step keeps the game five sixths into it, and the frame is cut to its new longest.
    Time::SetPhysicsStep(0.005f);
    Time::SetLargestFrameStep(0.08f);
    theEngine.Step(0.1f);
    EXPECT_EQ(Time::Delta(), 0.08f);
    // The frame adds 0.08 / 0.005 = 16 steps to the five sixths already there: 16.83, so 16 whole
    // ones run.
    EXPECT_EQ(steps(), 16);

    // A standstill makes up for nothing with the shortest step there is.
    Time::SetScale(0);
    Time::SetPhysicsStep(0);
    Play(1);
    EXPECT_EQ(steps(), 0);
    Time::SetScale(1);
    Time::SetPhysicsStep(Time::kPhysicsStep);
    Time::SetLargestFrameStep(Time::kLargestFrameStep);
    // The default step is 0.02 s, which makes 50 in a second.
    Play(1);
    EXPECT_EQ(steps(), 50);
}

TEST_F(Scene, DelayedCallsFollowTheirClockAndOutlastDeactivation) {
    Witness& witness = StartedWitness();
    witness.Owner().SetActive(false);
    // First after 0.1 s, then every 0.5 s. Five frames are 0.083 s, too early for a ring; 36
    // frames are 0.6 s, which gives the rings at 0.1 and 0.6.
    witness.Repeat("Ring", 0.1f, 0.5f);
    Step(5);
    EXPECT_EQ(TakeDiary(), "");
    Step(31);
    EXPECT_EQ(TakeDiary(), "A:ring A:ring ");

    Time::SetScale(0);
    // Game time stands still, so the repeated call is silent and the single ring comes from this
    // one on the real clock.
    witness.Call("Ring", 0.5f, Clock::Real);
    Play(2);
    EXPECT_EQ(TakeDiary(), "A:ring ");

    // Cancelling by name stops the repetition, which would otherwise ring again once time runs.
    witness.Cancel("Ring");
    Time::SetScale(1);
    Play(2);
    EXPECT_EQ(TakeDiary(), "");
    EXPECT_THROW(witness.Call("Sing", 1), std::logic_error);
}

TEST_F(Scene, RoutinesRunAtOnceAndStopForGoodOnDeactivation) {
    Witness& witness = StartedWitness();
    witness.Start(witness.Row());
    EXPECT_EQ(TakeDiary(), "A:a ");
    // Six frames are the 0.1 s of game time that lead to "b"; the next six pass in real time only
    // and lead to "c".
    Step(6);
    Time::SetScale(0);
    Step(6);
    EXPECT_EQ(TakeDiary(), "A:b A:c ");

    // With the scale at 0 this one hangs in its first wait. Deactivation ends it, so neither
    // reactivation nor running time brings a "b".
    const RoutineHandle paused = witness.Start(witness.Row());
    Play(1);
    EXPECT_TRUE(paused.Running());
    witness.Owner().SetActive(false);
    witness.Owner().SetActive(true);
    Time::SetScale(1);
    Play(1);
    EXPECT_FALSE(paused.Running());
    EXPECT_EQ(TakeDiary(), "A:a ");
}

TEST_F(Scene, AnExceptionEndsOnlyItsCallback) {
    Witness& witness = StartedWitness();
    const ExpectedErrors errors;
    // The witness is a parameter because a coroutine keeps its parameters in its own frame, while
    // captures would stay in the lambda object. No mate is set, so the call through it throws on
    // the next frame, and Row must still reach "c".
    const auto stumble = [](Witness& self) -> Routine {
        co_await NextFrame();
        self.mate->Ring();
    };
    witness.Start(stumble(witness));
    witness.Start(witness.Row());
    Play(1);
    EXPECT_EQ(TakeDiary(), "A:a A:b A:c ");
    EXPECT_THAT(errors.messages, testing::ElementsAre(testing::HasSubstr("(in the Witness of A)")));
}

TEST_F(Scene, ReparentingKeepsTheWorldPoseAcrossMirrors) {
    AddScene(R"(<object name="Flipped" at="1 2" angle="30" scale="2 -2"/>
                <object name="Turned" at="-3 0" angle="-50" halfTurn="true" scale="0.5"/>
                <object name="Cat" at="4 1" angle="-20" scale="3"/>)");
    Object& cat = Named("Cat");
    // A point off both axes, so that a lost mirror or turn would move it.
    const Vec2 nose = cat.ToWorld({1, 0.5f});
    // Each parent takes the cat over from the one before, so an error would add up. The cast gives
    // the list a single element type.
    for (Object* parent : {&Named("Flipped"), &Named("Turned"), static_cast<Object*>(nullptr)}) {
        cat.SetParent(parent);
        EXPECT_EQ(cat.Parent(), parent);
        EXPECT_POINT(cat.ToWorld({1, 0.5f}), nose.x, nose.y);
        // The cat's -20 degrees read as 340.
        EXPECT_NEAR(cat.Angle(), 340, 1e-3);
    }
    // The angle of -50 gives (0.643, -0.766), and the half turn then negates x.
    EXPECT_POINT(Named("Turned").Right(), -0.64279f, -0.76604f);
}

TEST_F(Scene, RectanglesFollowTheirParent) {
    AddScene(R"(<object name="Panel" size="400 200">
                  <object name="Close" anchor="top right" at="-10 -10" size="40"/>
                  <object name="Body" anchor="fill" inset="10 50 30 0"/>
                </object>)");
    // Resizing after the load shows that the children follow. The panel now reaches from (-300,
    // -200) to (300, 200).
    Named("Panel").Frame()->SetSize({600, 400});
    // The top right corner of Close lies 10 inside that of the panel, at (290, 190), and the 40
    // units extend left and down.
    EXPECT_EQ(Named("Close").Frame()->WorldArea(), (Rect{{250, 150}, {290, 190}}));
    // The insets count from left, top, right and bottom: -300 + 10, 200 - 50, 300 - 30 and -200 +
    // 0.
    EXPECT_EQ(Named("Body").Frame()->WorldArea(), (Rect{{-290, -200}, {270, 150}}));
}

TEST_F(Scene, LoadsWaitForActivationAndTheOlderTwinIsUnloaded) {
    Scenes& scenes = Scenes::Get();
    scenes.Load("Islet");
    // Loaded but held back: ten frames later only the first islet's palm and gull exist.
    const Ref<SceneLoad> held = scenes.Load("Islet", false);
    Step(10);
    const Ref<Object> oldPalm = scenes.Find("Palm"), gull = scenes.Find("Gull");
    scenes.Persist(*gull);
    EXPECT_EQ(scenes.ObjectCount(), 2);

    held->AllowActivation();
    Step();
    EXPECT_FALSE(held);
    // With two palms present, Find gives the newer one.
    EXPECT_NE(scenes.Find("Palm"), oldPalm.Get());

    scenes.Unload("Islet");
    Step();
    EXPECT_FALSE(oldPalm);
    EXPECT_TRUE(gull);
    // The persisted gull outlives its scene and joins the second islet's palm and gull.
    EXPECT_EQ(scenes.ObjectCount(), 3);
}

TEST_F(Scene, OneThatCannotBeReadEndsTheGame) {
    Scenes::Get().Load("Nowhere");
    // Load itself doesn't throw; the failure comes out of the next frame.
    EXPECT_THROW(Step(), FatalError);
}

// Both rafts have a Cook, and each must link to its own: Small notes "soup", Big the edited
// "stew". Big's word replaces the inherited one, while its cargo is added behind the inherited
// piece. Its three hands fill the crew and become the argument of Count.
TEST_F(Scene, TemplatesInheritTakeParametersAndLinkToTheNearestName) {
    AddTemplates(R"xml(
        <part name="Raft"><param hands="1"/>
          <Witness word="raft" mate="Cook" crew="Hand*" onSignal="Ring; Cook.Count({hands})"><cargo tons="1"/></Witness>
          <object name="Deck"><Witness name="Cook" word="soup"/></object>
          <repeat i="1..{hands}"><object name="Hand{i}"/></repeat>
        </part>
        <template name="Fleet">
          <object name="Small" extends="Raft"/>
          <object name="Big" extends="Raft" hands="3">
            <Witness word="barge"><cargo tons="5"/></Witness>
            <edit name="Cook" at="2 0"><Witness word="stew"/></edit>
          </object>
        </template>)xml");
    ASSERT_TRUE(Template("Fleet").Instantiate());
    EXPECT_EQ(TakeDiary(), "Small:create+soup Cook:create Big:create+stew Cook:create ");

    const Witness& big = WitnessOf("Big");
    EXPECT_EQ(big.word, "barge");
    ASSERT_EQ(big.crew.size(), 3u);
    EXPECT_EQ(big.crew[2]->Path(), "Fleet/Big/Hand3");
    ASSERT_EQ(big.cargo.size(), 2u);
    EXPECT_EQ(big.cargo[1].tons, 5);
    EXPECT_EQ(big.mate->Owner().Position().x, 2);
    big.onSignal();
    EXPECT_EQ(TakeDiary(), "Big:ring Cook:3 ");
}

TEST_F(Scene, BrokenContentGivesOneMessageWithFileAndLine) {
    // The last case extends its own template, whose name comes from its position counted from 0.
    // It must stay at 10, so new cases belong after it.
    const struct {
        const char *body, *expected;
    } cases[] = {
        {"<Witnes/>", "<Witnes>: unknown component"},
        {"<Witness wort='a'/>", "wort=\"a\": Witness has no such field"},
        {"<Witness mate='Nobody'/>", "mate=\"Nobody\": no Witness of that name"},
        {"<Witness onSignal='Sing'/>", "onSignal=\"Sing\": no component here or above has a method Sing"},
        {"<Witness onSignal='Count'/>", "onSignal=\"Count\": Count takes one argument"},
        {"<Witness><cargo tons='many'/></Witness>", "tons=\"many\": a whole number is expected"},
        {"<object layer='Attic'/>", "layer=\"Attic\": unknown layer"},
        {"<Sprite picture='ghost'/>", "picture=\"ghost\": no such picture"},
        {"<object extends='Ghost'/>", "extends=\"Ghost\": unknown template"},
        {"<edit name='Ghost'/>", "name=\"Ghost\": nothing of that name to edit"},
        {"<object extends='Broken10'/>", "extends=\"Broken10\": the template extends or contains itself"},
    };
    for (int i = 0; auto [body, expected] : cases) {
        const std::string name = fmt::format("Broken{}", i++);
        AddTemplates(fmt::format("<template name='{}'>\n{}</template>", name, body));
        const ExpectedErrors errors;
        Template(name).Instantiate();
        EXPECT_THAT(errors.messages, testing::ElementsAre(std::string("test.xml:2: ") + expected));
    }
}

TEST_F(Scene, AFlickWithinOneFrameStillShowsEveryPhase) {
    using enum InputEvent::Kind;
    // All four events arrive before the first frame. The engine spreads them over three, one phase
    // each, and the two moves merge into one of 5 + 4 = 9.
    for (const InputEvent& event :
         {InputEvent{FingerDown, 3, {0, 0}}, {FingerMove, 3, {5, 0}}, {FingerMove, 3, {9, 0}}, {FingerUp, 3, {9, 0}}})
        Input::Get().Push(event);
    for (const auto& [phase, moved] :
         {std::pair{TouchPhase::Began, 0}, {TouchPhase::Moved, 9}, {TouchPhase::Ended, 0}}) {
        Step();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
        EXPECT_EQ(Input::Touches()[0].delta.x, moved);
    }
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace engine
