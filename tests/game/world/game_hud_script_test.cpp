#include "game/world/game_hud_script.h"

#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "game/battle/battle_test.h"
#include "pilot/screen.h"

namespace game {
namespace {

using engine::Time;

class Hud : public BattleTest {
protected:
    static std::string Mode() { return Named("AutoFight/Caption").Get<engine::Label>()->Markup(); }
    static float Progress() { return Named("Progress/Bar/Fill").Get<engine::Image>()->fill; }
    static void Kill(int pigs) {
        for (int i = 0; i < pigs; ++i) Ship().GameHud->EnemyKilled();
    }
};

TEST_F(Hud, TheBarFollowsTheKillsEvenInAStandstillAndNeverOverruns) {
    Play("fight hunt");
    SpecialEffectsHelper::SlowMotion(0);
    Named("BossMark").SetActive(true);
    GameplayGenerator::EnemiesInLvlCount = 4;
    Kill(3);
    Play("wait 0.2");
    EXPECT_FLOAT_EQ(Progress(), 0.75f);
    EXPECT_TRUE(Named("BossMark").Active());

    GameplayGenerator::EnemiesInLvlCount = 0;
    Kill(1);
    Play("wait 0.2");
    EXPECT_EQ(Progress(), 1);
    EXPECT_NEAR(Named("Progress/Thumb").Position().x, Named("BossMark").Position().x, 0.1f);
    EXPECT_FALSE(Named("BossMark").Active());
}

TEST_F(Hud, TheButtonSwitchesAutomaticFire) {
    Play("fight hunt\nwait 3");
    EXPECT_EQ(Mode(), "Manual");
    Play("tap AutoFight\nexpect saved auto true");
    EXPECT_EQ(Mode(), "Auto");
    Await([] { return Progress() > 0; });
    Play("tap AutoFight\nexpect saved auto false");
    EXPECT_EQ(Mode(), "Manual");
}

TEST_F(Hud, TheAutoFightLessonHoldsTheGameUntilItsButtonIsTapped) {
    LocalData::AutoFightTutorComplete = false;
    Play("fight hunt");
    Await([] { return Time::Scale() == 0; });
    Play("back\nexpect menu pause off\nexpect menu autofight_tip on\ntap hand\nwait 1.1");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(LocalData::AutoFight);
    EXPECT_TRUE(LocalData::AutoFightTutorComplete);
    Play("expect menu autofight_tip off\ntap PauseButton\nuntil menu pause");
}

TEST_F(Hud, AFightThatEndsDuringTheLessonStillReachesItsResults) {
    LocalData::AutoFightTutorComplete = false;
    Play("fight hunt");
    Await([] { return Time::Scale() < 1; });
    Ship().StartWinAnimation();
    Await([] { return pilot::MenuIsVisible("win") || pilot::MenuIsVisible("dialog"); });
    EXPECT_FALSE(LocalData::AutoFightTutorComplete);
    EXPECT_FALSE(EscHandler::BackBtnBlocked);
}

TEST_F(Hud, TheCaptainsLessonOutlastsAPauseAndEndsWithTheDragThatItShows) {
    LocalData::CapShotTutorCompletEventSent = false;
    Play("fight hunt");
    Await([] { return Time::Scale() == 0; });
    EXPECT_TRUE(LocalData::CapShotTutorStartEventSent);
    Play("back\nuntil menu pause\nback\nwait 2");
    EXPECT_EQ(Time::Scale(), 0);
    Play("drag hand\nwait 1.5");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(LocalData::CapShotTutorCompletEventSent);
    EXPECT_FALSE(pilot::HandPlace());
}

}  // namespace
}  // namespace game
