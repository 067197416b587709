/*
 * Drives fights through pilot scripts and checks what the HUD shows while they run: the progress
 * bar, the automatic fire button, the lessons that hold game time, and what is hidden at each
 * stage of a duel. Tests find the HUD's parts by object name and steer lessons through the flags
 * in LocalData, which are set before the fight starts. The Hud tests share the fixture's pilot,
 * whereas the HudShapes helpers build a pilot of their own for each screen size.
 */
#include "game/world/game_hud_script.h"

#include "engine/scene/scenes.h"
#include "engine/text/label.h"
#include "engine/ui/geometry.h"
#include "engine/ui/image.h"
#include "game/battle/battle_test.h"
#include "game/shell/connect_tutorial_hand.h"
#include "pilot/screen.h"
#include "pilot/script.h"
#include "support/drawn_area.h"
#include "support/scene_helpers.h"

namespace game {
namespace {

using engine::Time;

class Hud : public BattleTest {
protected:
    static std::string Mode() { return Named("AutoFight/Caption").Get<engine::Label>()->Markup(); }
    static float Progress() { return Named("Progress/Bar/Fill").Get<engine::Image>()->fill; }
    // Reports kills straight to the HUD, so the bar moves although no pig dies and the fight
    // itself goes on unchanged.
    static void Kill(int pigs) {
        for (int i = 0; i < pigs; ++i) Ship().GameHud->EnemyKilled();
    }
};

TEST_F(Hud, TheBarFollowsTheKillsEvenInAStandstillAndNeverOverruns) {
    Play("fight hunt");
    // Game time stands still from here on, so the bar has to move without it.
    SpecialEffectsHelper::SlowMotion(0);
    // Switched on by hand, so that its vanishing at the end can be told from never having been
    // there.
    Named("BossMark").SetActive(true);
    // Three kills of four give 3 / 4 = 0.75, and the mark must still be up at that point.
    GameplayGenerator::EnemiesInLvlCount = 4;
    Kill(3);
    Play("wait 0.2");
    EXPECT_FLOAT_EQ(Progress(), 0.75f);
    EXPECT_TRUE(Named("BossMark").Active());

    // Four kills now stand against a count of zero. The fill must come out as exactly 1, neither
    // above it nor the result of a division by zero.
    GameplayGenerator::EnemiesInLvlCount = 0;
    Kill(1);
    Play("wait 0.2");
    EXPECT_EQ(Progress(), 1);
    // At a full bar the thumb has reached the mark. The mark's position can still be read although
    // it is inactive by then.
    EXPECT_NEAR(Named("Progress/Thumb").Position().x, Named("BossMark").Position().x, 0.1f);
    EXPECT_FALSE(Named("BossMark").Active());
}

TEST_F(Hud, TheButtonSwitchesAutomaticFire) {
    Play("fight hunt\nwait 3");
    EXPECT_EQ(Mode(), "Manual");
    Play("tap AutoFight\nexpect saved auto true");
    EXPECT_EQ(Mode(), "Auto");
    // The test fires no shot itself, so this ends only if the fight brings in a kill unaided.
    Await([] { return Progress() > 0; });
    Play("tap AutoFight\nexpect saved auto false");
    EXPECT_EQ(Mode(), "Manual");
}

TEST_F(Hud, TheAutoFightLessonHoldsTheGameUntilItsButtonIsTapped) {
    LocalData::AutoFightTutorComplete = false;
    Play("fight hunt");
    Await([] { return Time::Scale() == 0; });
    // The back button must not open the pause menu over this lesson. The tap goes to the place the
    // hand points at, and the 1.1 s leave time for the game to get back to full speed.
    Play("back\nexpect menu pause off\nexpect menu autofight_tip on\ntap hand\nwait 1.1");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(LocalData::AutoFight);
    EXPECT_TRUE(LocalData::AutoFightTutorComplete);
    // Proves that the lesson gave the controls back: the pause button works again.
    Play("expect menu autofight_tip off\ntap PauseButton\nuntil menu pause");
}

TEST_F(Hud, AFightThatEndsDuringTheLessonStillReachesItsResults) {
    LocalData::AutoFightTutorComplete = false;
    Play("fight hunt");
    // Any slowing below 1 will do, so the fight can end while time is still running down and not
    // just at a full halt.
    Await([] { return Time::Scale() < 1; });
    Ship().StartWinAnimation();
    Await([] { return pilot::MenuIsVisible("win") || pilot::MenuIsVisible("dialog"); });
    // A lesson cut short does not count as completed, and it must not leave the back button
    // blocked for the menus that follow.
    EXPECT_FALSE(LocalData::AutoFightTutorComplete);
    EXPECT_FALSE(EscHandler::BackBtnBlocked);
}

TEST_F(Hud, TheCaptainsLessonOutlastsAPauseAndEndsWithTheDragThatItShows) {
    LocalData::CapShotTutorCompletEventSent = false;
    Play("fight hunt");
    Await([] { return Time::Scale() == 0; });
    EXPECT_TRUE(LocalData::CapShotTutorStartEventSent);
    // The first back opens the pause menu and the second closes it. Time must still be at 0 two
    // seconds later, because the lesson holds it too and closing the menu may not release it.
    Play("back\nuntil menu pause\nback\nwait 2");
    EXPECT_EQ(Time::Scale(), 0);
    // Makes the very drag that the hand shows. Time then runs again, and no hand may be left on
    // the screen.
    Play("drag hand\nwait 1.5");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(LocalData::CapShotTutorCompletEventSent);
    EXPECT_FALSE(pilot::HandPlace());
}

// The batteries are no control: they stay while the buttons make way for the versus screen or a boss's coins, leave
// with the whole HUD when a duel is won, and are back for the versus screen of the next duel of the run.
TEST_F(Hud, TheBatteriesStayWhileTheButtonsMakeWay) {
    const auto shown = [](std::string_view path) { return pilot::IsShown(Named(path)); };
    // Waits before it looks, so that each step's showing or hiding is over. PauseButton and
    // AutoFight are expected to agree; `when` names the stage in a failure message.
    const auto expectShown = [&](bool buttons, bool batteries, std::string_view when) {
        Play("wait 1.2");  // a duel shows its buttons 0.7 s after the first shot
        EXPECT_EQ(shown("PauseButton"), buttons) << when;
        EXPECT_EQ(shown("AutoFight"), buttons) << when;
        EXPECT_EQ(shown("Batteries"), batteries) << when;
    };
    Play("fight league");
    Await([] { return Ship().ShootToStart; });
    expectShown(false, true, "versus screen");
    OpenDuel();
    expectShown(true, true, "duel");
    Ship().GameHud->HideButtons();
    expectShown(false, true, "buttons hidden");
    Ship().GameHud->ShowButtons(-1);
    expectShown(true, true, "buttons back");

    // Winning hides the batteries as well, unlike HideButtons above, which left them up.
    Sink(Opponent());
    expectShown(false, false, "won");
    // Taking the rewards leads on to the next duel, which again waits for its first shot.
    Play("until menu rewards 10\ntake rewards");
    Await([] { return Ship().ShootToStart; });
    expectShown(false, true, "next versus screen");
    OpenDuel();
    expectShown(true, true, "next duel");
}

// Not built on BattleTest, because each check needs a pilot with its own screen size.
class HudShapes : public testing::Test, protected SceneHelpers {
protected:
    /// Whether the paw of a new player's first fight ends its drag on the automatic fire button.
    static bool PawEndsOnTheButton(engine::Vec2 size) {
        // Local to the call, so every size starts a game of its own, which ends when the function
        // returns.
        pilot::Pilot pilot({.size = size});
        pilot::RunScript(pilot, "set gdprShown bool true\nfight adventure 0\nuntil menu tutorial", "first fight");
        const auto hands = engine::Scenes::Get().FindAll(
            [](const engine::Object& object) { return object.Active() && object.Get<ConnectTutorialHand>(); });
        // Without this, a missing paw would mean reading the front of an empty list.
        if (hands.empty()) throw std::runtime_error("no paw");
        engine::Object& hand = *hands.front();
        // Puts the hand at the end of its gesture instead of waiting for the animation to get
        // there. value() throws if no gesture is being shown.
        hand.SetPosition(hand.Get<ConnectTutorialHand>()->ShownGesture().value().to);
        return engine::ScreenAreaOf(*hand.Find("Paw")).Overlaps(engine::ScreenAreaOf(Named("AutoFight")));
    }

    /// Whether the tip of the lesson on automatic fire lies on its button.
    static bool TipCoversTheButton(engine::Vec2 size) {
        pilot::Pilot pilot({.size = size});
        // Begins as a veteran and then reopens just this one lesson, so that its tip comes up in a
        // hunt.
        pilot::RunScript(
            pilot, "include veteran\nset auto_tutor_complete bool false\nfight hunt\nuntil menu autofight_tip\nwait 1",
            "automatic fire lesson");
        return DrawnArea(Named("Tip_autofight/SafeArea/Bubble")).Overlaps(engine::ScreenAreaOf(Named("AutoFight")));
    }
};

TEST_F(HudShapes, TheLessonsPawAndTipKeepClearOfTheAutomaticFireButton) {
    // Aspect ratios of 4:3, 16:9 and 20:9, from a narrow screen to a very wide one.
    for (const engine::Vec2 size : {engine::Vec2{1024, 768}, {1280, 720}, {1600, 720}}) {
        EXPECT_FALSE(PawEndsOnTheButton(size)) << size.x << "x" << size.y;
        EXPECT_FALSE(TipCoversTheButton(size)) << size.x << "x" << size.y;
    }
}

}  // namespace
}  // namespace game
