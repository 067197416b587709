/*
 * Tests animators written as markup by stepping the engine and comparing positions, colours and
 * activity with values worked out by hand. Most scenes hold one pig with a body, so an expected x
 * is often the body's resting 1 plus an offset. A `Bell` on the pig records which events fired and
 * in what order. Parameters set from code take effect at the next step, so each test sets them,
 * advances time and then looks.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/animators.h"
#include "engine/engine_test.h"
#include "engine/render/fade.h"
#include "engine/render/sprite.h"
#include "engine/scene/rect_transform.h"
#include "support/expected_errors.h"

namespace engine {
namespace {

// Gives the markup something to call. Each `Ring` appends its note, so the order and number of
// calls can be read from one string.
class Bell : public Component {
public:
    // Registers the methods under the names that the markup uses, as in `do='Ring(1)'`.
    static void Describe(Type<Bell>& type) {
        type.Method("Ring", &Bell::Ring);
        type.Method("Retire", &Bell::Retire);
    }

    void Ring(int note) { rung += std::to_string(note); }
    void Retire() { Owner().SetActive(false); }

    std::string rung;
};
ENGINE_COMPONENT(Bell);

class Animating : public EngineTest {
protected:
    /// A pig at (10, 0) whose body, at (1, 2), has scale 2.
    static Animator& AddPig(const std::string& animator) {
        AddScene("<Bell name='Pig' at='10 0'>" + animator + "<Sprite name='Body' at='1 2' scale='2'/></Bell>");
        return *Named("Pig").Get<Animator>();
    }
    static Vec2 BodyAt() { return Named("Body").LocalPosition(); }
    // Empties the record as it reads it, so each check sees only the notes since the last one.
    static std::string Rung() { return std::exchange(Named("Pig").Get<Bell>()->rung, ""); }
};

TEST_F(Animating, KeysAreSpreadTimedAndEased) {
    AddPig("<Animator><loop of='Body' x='0, 4, 0.5: 2, 6 InQuad' time='1' ease='Linear'/></Animator>");
    for (const float offset : {2.f, 4.f, 3.f, 2.f, 2.25f, 3.f, 4.25f}) {
        // Two steps make 0.125 seconds. The key without a time falls midway, at 0.25, so x goes 0,
        // 4, 2, 6 at 0, 0.25, 0.5 and 1. At 0.625 the last stretch is a quarter done, and InQuad
        // gives 2 + 4 * 0.0625 = 2.25.
        theEngine.Step(0.0625f);
        theEngine.Step(0.0625f);
        EXPECT_NEAR(BodyAt().x, 1 + offset, 1e-3);
    }
    // Time is now 1.125, which the loop wraps to 0.125, where the offset was 2 before.
    Play(0.25f);
    EXPECT_NEAR(BodyAt().x, 1 + 2, 1e-3);
}

TEST_F(Animating, LayersAddUpOnThePoseWhileCodeMovesTheRootAndAPooledObjectReturnsClean) {
    Animators::Get().Add(ParseMarkup(R"(<animators>
        <animator name='Float'><loop y='1' scale='1.5' time='1'/><loop of='Body Hat?' y='1' time='1'/></animator>
        <animator name='Mortal' use='Float'>
          <while when='dead' of='Body' y='-5' scale='0.5 1' color='#f00' fade='0'/></animator></animators>)",
                                     "pigs.xml"));
    // `Mortal` already uses `Float`, yet the expected values hold its offsets once: the body's y
    // is 2 + 1 - 5 = -2.
    Animator& animator = AddPig("<Animator use='Float Mortal'/>");
    Object &pig = Named("Pig"), &body = Named("Body");
    animator.SetBool("dead", true);
    Step();
    // Code moves the pig while the animation offsets it. The move must land in the pose: (10, 0)
    // becomes (9, 3), and the float's 1 is added on top.
    pig.Translate({-1, 3});
    pig.SetLocalScale(pig.LocalScale() * 2);
    Step();
    EXPECT_EQ(pig.Position(), (Vec2{9, 4}));
    EXPECT_EQ(BodyAt(), (Vec2{1, -2}));
    EXPECT_EQ(body.LocalScale(), (Vec2{1, 2}));
    EXPECT_EQ(body.Get<Sprite>()->color, Color::FromRgb(0xff0000));

    // Switching the pig off must take every animated offset away and leave what the code did, here
    // the move and the doubled scale.
    pig.SetActive(false);
    EXPECT_EQ(pig.Position(), (Vec2{9, 3}));
    EXPECT_EQ(pig.LocalScale(), (Vec2{2, 2}));
    EXPECT_EQ(body.Get<Sprite>()->color, Color());
    pig.SetActive(true);
    pig.SetPosition({0, 20});
    // The body's y is 2 + 1 = 3, without the -5, so `dead` did not survive the pig's being
    // switched off.
    Step();
    EXPECT_EQ(pig.Position(), (Vec2{0, 21}));
    EXPECT_EQ(BodyAt(), (Vec2{1, 3}));
}

TEST_F(Animating, AMenuStartsHiddenAndEasesBothWaysInAPauseWithoutAJump) {
    // With the time scale at 0, the menu must still animate.
    Time::SetScale(0);
    AddScene(R"(<Animator name='Menu' size='100' active='false'>
                  <while when='!visible' of='Panel' y='-100' alpha='0' active='false' fade='1' fadeEase='Linear'/>
                  <object name='Panel' anchor='top' size='10'/></Animator>)");
    Animator& animator = *Named("Menu").Get<Animator>();
    Object& panel = Named("Panel");
    // Set while the menu is inactive. It must still begin hidden and ease in once it is switched
    // on, so after half of the one-second fade y is -50.
    animator.SetBool("visible", true);
    Step(5);
    Named("Menu").SetActive(true);
    Play(0.5f);
    EXPECT_NEAR(panel.Frame()->AnchoredPosition().y, -50, 1e-2);
    EXPECT_NEAR(panel.Get<Fade>()->alpha, 0.5f, 1e-3);

    animator.SetBool("visible", false);
    // The fade back starts from where the panel is and takes its full second: halfway from -50 to
    // -100 is -75.
    Play(0.5f);
    EXPECT_NEAR(panel.Frame()->AnchoredPosition().y, -75, 1e-2);
    // `active='false'` takes hold only when the fade is complete, so the panel can be seen
    // leaving.
    EXPECT_TRUE(panel.Active());
    Play(0.5f);
    EXPECT_FALSE(panel.Active());

    // The layout changes while the panel is hidden. Once shown, the panel must sit at the new top
    // edge, half of 300 above the centre.
    Named("Menu").Frame()->SetSize({100, 300});
    animator.SetBool("visible", true);
    Play(1);
    EXPECT_NEAR(panel.LocalPosition().y, 150, 1e-3);
    EXPECT_TRUE(panel.Active());
}

TEST_F(Animating, ATriggerPlaysOnceRestartsAndDoesNotLinger) {
    Animator& animator =
        AddPig(R"(<Animator><on when='hit !dead' of='Body' x='6, 0' time='1' ease='Linear' then='Ring(2)'>
                                     <event at='0' do='Ring(1)'/><set picture='none, none' flipX='true, false'/></on></Animator>)");
    const Sprite& sprite = *Named("Body").Get<Sprite>();
    animator.SetTrigger("hit");
    Play(0.75f);
    EXPECT_FALSE(sprite.flipX);
    // Restarts the animation at 0.75 of its second. A quarter later x is 1 + 6 * 0.75 = 5.5, and
    // `flipX` is back at its first value.
    animator.SetTrigger("hit");
    Play(0.25f);
    EXPECT_NEAR(BodyAt().x, 5.5f, 1e-3);
    EXPECT_TRUE(sprite.flipX);
    Play(2);
    // Each start rings 1, but only the run that reaches its end rings 2.
    EXPECT_EQ(Rung(), "112");

    animator.SetBool("dead", true);
    // The condition fails while `dead` is set, and the trigger must be spent anyway, not fire once
    // `dead` is cleared.
    animator.SetTrigger("hit");
    Step();
    animator.SetBool("dead", false);
    Step();
    EXPECT_EQ(BodyAt().x, 1);
}

TEST_F(Animating, StatesFollowTheirConditions) {
    Animator& animator = AddPig(R"(<Animator bools='dead' triggers='press release' ints='stars'><layer>
        <state name='Idle'/>
        <state name='Down' of='Body' x='10' relative='false'/>
        <state name='Cheer' of='Body' x='20' relative='false' time='0.5'/>
        <state name='Dead' time='1' then='Retire'><event at='1' do='Ring(9)'/></state>
        <go to='Dead' when='dead'/>
        <go to='Down' when='press'/>
        <go to='Idle' when='release'/>
        <go from='Down' to='Cheer' when='stars>=2' fade='0.5' fadeEase='Linear'/>
        <go from='Cheer' to='Idle'/></layer></Animator>)");
    animator.SetTrigger("press");
    animator.SetTrigger("release");
    Step();
    EXPECT_EQ(BodyAt().x, 1) << "the later trigger counts";

    animator.SetInt("stars", 1);
    animator.SetTrigger("press");
    Step(2);
    EXPECT_EQ(BodyAt().x, 10);
    animator.SetInt("stars", 2);
    // Halfway through the fade from `Down` at 10 to `Cheer` at 20.
    Play(0.25f);
    EXPECT_NEAR(BodyAt().x, 15, 1e-3);
    // `Cheer` lasts 0.5 seconds counted from the start of its fade, so by 0.55 its unconditional
    // transition has led back to `Idle`.
    Play(0.3f);
    EXPECT_EQ(BodyAt().x, 1);

    animator.SetBool("dead", true);
    Step();
    animator.SetTrigger("press");
    Step();
    EXPECT_EQ(BodyAt().x, 1) << "an earlier transition holds the state";
    // `Dead` ends by retiring the pig, which also resets `dead`; the event on its last moment is
    // not expected to ring.
    Play(1);
    EXPECT_FALSE(Named("Pig").Active());
    EXPECT_FALSE(animator.GetBool("dead"));
    EXPECT_EQ(Rung(), "");
}

TEST_F(Animating, ParametersSetALoopsStartAndSpeed) {
    Animator& animator = AddPig(R"(<Animator floats='pace=1 start'>
        <loop of='Body' x='0, 8' time='2' ease='Linear' speed='pace' offset='start'>
          <event at='0.5' do='Ring(1)'/><event at='2' do='Ring(2)'/></loop></Animator>)");
    animator.SetFloat("start", 0.5f);
    // The offset is a fraction of the loop: 0.5 of 2 seconds starts it at 1, past the first event.
    // Half a second later it stands at 1.5, where x is 1 + 6.
    Play(0.5f);
    animator.SetFloat("pace", 0);
    Play(1);
    EXPECT_NEAR(BodyAt().x, 7, 1e-3);
    animator.SetFloat("pace", 2);
    // At double speed the loop runs 2.6 seconds, from 1.5 to 4.1, passing the events at 2, 2.5 and
    // 4.
    Play(1.3f);
    EXPECT_EQ(Rung(), "212");
}

TEST_F(Animating, FaultsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"<loop of='Tail' x='1' time='1'/>", "no object below"},
        {"<loop of='Body' colour='#f00' time='1'/>", "no such property"},
        {"<loop of='Body' color='1' time='1'/>", "another type"},
        {"<loop x='0, 2: 1' time='1'/>", "must rise"},
        {"<on when='hit' x='0, 1'/>", "need a time"},
        {"<on when='hit' time='1' then='Explode'/>", "Explode"},
        {"<layer><state name='A'/><go to='A' when='typo'/></layer>", "unknown parameter"},
    };
    for (const auto& [layer, message] : cases) {
        ExpectedErrors errors;
        AddPig(std::string("<Animator>\n") + layer + "</Animator>");
        Step();
        EXPECT_THAT(errors.messages, testing::ElementsAre(testing::AllOf(testing::HasSubstr("test.xml:2"),
                                                                         testing::HasSubstr(message))));
    }

    ExpectedErrors errors;
    Named("Pig").Get<Animator>()->SetBool("sunk", true);
    EXPECT_THAT(errors.messages, testing::ElementsAre(testing::HasSubstr("no bool 'sunk'")));
}

TEST_F(Animating, SwayWavesSpinsAndScrollsAroundThePose) {
    AddScene("<Sway name='Wave' at='5 1' y='0.5' period='2' spin='100' scroll='-4 0' wrap='1.5'/>");
    Object& wave = Named("Wave");
    Play(0.25f);
    wave.Translate({0, 10});
    Play(0.25f);
    // After half a second the wave is at its peak of 0.5, on top of the 10 moved by code. The
    // scroll of -2 wraps at 1.5 to -0.5.
    EXPECT_LT(Distance(wave.Position(), {4.5f, 11.5f}), 1e-3);
    EXPECT_NEAR(wave.Angle(), 50, 1e-3);
}

}  // namespace
}  // namespace engine
