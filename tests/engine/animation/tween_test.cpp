/*
 * Plays tweens on live objects and checks where these stand at chosen moments. The fixture offers
 * two objects and a string to which callbacks append letters, so that one comparison shows which
 * callbacks ran, how often and in what order. Time passes in frames of 1/60 s, or in a single long
 * frame where a tween has to catch up.
 */
#include "engine/animation/tween.h"

#include "engine/engine_test.h"

namespace engine {
namespace {

TEST(Ease, PassesThroughKnownPoints) {
    const struct {
        Ease ease;
        float t, value;
    } cases[] = {{Ease::OutQuad, 0.5f, 0.75f},
                 {Ease::InOutQuad, 0.25f, 0.125f},
                 {Ease::InOutSine, 1 / 3.f, 0.25f},
                 {Ease::OutExpo, 0.1f, 0.5f},
                 {Ease::OutExpo, 1, 1},
                 {Ease::OutBack, 0.58f, 1.1f},
                 {Ease::OutElastic, 0.15f, 1.3536f},
                 {Ease::OutBounce, 1.5f / 2.75f, 0.75f},
                 {Ease::InOutBounce, 0.5f, 0.5f},
                 {Ease::Step, 0.99f, 0}};
    for (const auto [ease, t, value] : cases) EXPECT_NEAR(Eased(ease, t), value, 1e-3) << static_cast<int>(ease);
}

class Tweening : public EngineTest {
protected:
    float X() const { return buoy.Position().x; }
    std::function<void()> Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    // The base class holds the engine, and base members are built first, so it already runs when
    // these are created.
    Object &buoy = Object::Create("Buoy"), &keeper = Object::Create("Keeper");
    std::string notes;
};

TEST_F(Tweening, StartsFromTheValueAfterItsDelayAndEndsExactlyOnTime) {
    // The start value is read when the delay ends, not when the tween is made. The frames add up
    // to 30 of delay and 60 of movement, so the 89th still runs and the 90th ends it.
    const Tween tween = TweenX(buoy, 10, 1).Delay(0.5f).Then(keeper, Note('a'));
    Play(0.25f);
    buoy.SetPosition({2, 7});
    Play(0.75f);
    // Halfway in time the default ease has covered 0.75 of the way: 2 + 8 * 0.75 = 8.
    EXPECT_NEAR(X(), 8, 1e-3);
    Step(29);
    EXPECT_TRUE(tween.Running());
    Step();
    EXPECT_EQ(buoy.Position(), (Vec2{10, 7}));
    EXPECT_FALSE(tween.Running());
    Step();
    EXPECT_EQ(notes, "a");
}

TEST_F(Tweening, OnlyRealTimeGoesOnInAPause) {
    Time::SetScale(0);
    TweenX(buoy, 1, 0.1f);
    // The scale tween has no clock setting of its own and goes by that of its sequence.
    Sequence(keeper).Append(TweenScale(buoy, 3, 0.1f)).RealTime();
    Play(0.2f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(buoy.LocalScale().x, 3);
}

TEST_F(Tweening, YoyoComesBackAndCompleteJumpsToTheEnd) {
    Tween tween = TweenX(buoy, 4, 1).With(Ease::Linear).Yoyo(2).Then(keeper, Note('a'));
    // One second takes x to 4, and a quarter of the way back gives 3. The end of two legs is the
    // starting value, 0.
    Play(1.25f);
    EXPECT_NEAR(X(), 3, 1e-3);
    tween.Complete();
    tween.Complete();
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(notes, "a");
}

TEST_F(Tweening, ALoopingSequenceRepeatsItsStepsAndSkipsNoneInALongFrame) {
    // One round lasts 1 + (0.5 + 0.5) + 1 = 3 seconds.
    Tween sequence = Sequence(keeper)
                         .Append(TweenX(buoy, 4, 1).With(Ease::Linear).Then(keeper, Note('a')))
                         .Append(TweenScale(buoy, 2, 0.5f).Delay(0.5f).Then(keeper, Note('b')))
                         .Append(TweenX(buoy, 8, 1).With(Ease::Linear))
                         .Loop()
                         .RealTime();
    Play(2.5f);
    EXPECT_NEAR(X(), 6, 1e-3);
    EXPECT_EQ(notes, "ab");
    // The total is now 6.25 s, two rounds and a quarter second. The third round starts from 0
    // again, not from the 8 that the second ended on, hence x = 1.
    theEngine.Step(3.75f);
    EXPECT_NEAR(X(), 1, 1e-3);
    EXPECT_EQ(notes, "abab");

    // A callback may kill the sequence that is calling it: the step behind it, which would note
    // 'x', is not reached, nor is a fourth round.
    sequence.Append(Sequence(keeper).Then(keeper, [&] { sequence.Kill(); }));
    sequence.Append(Sequence(keeper).Then(keeper, Note('x')));
    Play(9);
    EXPECT_EQ(notes, "ababab");
}

TEST_F(Tweening, ANewerTweenOfTheSameThingWins) {
    TweenScale(buoy, 5, 0.3f).Then(keeper, Note('a'));
    TweenScale(keeper, 5, 0.3f);
    Step();
    // It takes over the scale of buoy only. The older tween's callback is still called, once.
    TweenScale(buoy, 0, 0.1f);
    Play(0.5f);
    EXPECT_EQ(buoy.LocalScale().x, 0);
    EXPECT_EQ(keeper.LocalScale().x, 5);
    EXPECT_EQ(notes, "a");
}

TEST_F(Tweening, EndsWithItsOwnerAndSparesAListenerThatIsGone) {
    Object &wreck = Object::Create("Wreck"), &raft = Object::Create("Raft");
    TweenX(wreck, 1, 0.1f).Then(keeper, Note('a'));
    TweenX(buoy, 1, 0.1f).Then(wreck, Note('b'));
    TweenX(raft, 1, 0.1f).Then(keeper, Note('c'));
    // A step whose target is gone does not hold up the sequence, so 'd' is noted, whereas 'a' and
    // 'c' go with their tweens and 'b' with its listener.
    Sequence(keeper).Append(TweenScale(wreck, 2, 0.1f)).Then(keeper, Note('d'));
    wreck.Destroy();
    KillTweens(raft);
    Play(0.2f);
    EXPECT_EQ(notes, "d");
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(raft.Position().x, 0);
}

}  // namespace
}  // namespace engine
