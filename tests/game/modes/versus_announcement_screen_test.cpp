/*
 * Checks the screen that announces a duel: whom it names, which music plays with it, and that it
 * stays until the player fires. Scripts drive the fight, and labels are read as raw markup.
 */
#include <gmock/gmock.h>

#include "engine/text/label.h"
#include "game/battle/battle_test.h"
#include "game/shell/music_controller_script.h"
#include "pilot/screen.h"

namespace game {
namespace {

class Versus : public BattleTest {
protected:
    static std::string Text(std::string_view label) { return Named(label).Get<engine::Label>()->Markup(); }
};

TEST_F(Versus, NamesBothCaptainsAndWaitsForTheFirstShot) {
    Play("ship boat 1\nfight league");
    // A strength of 12,345 shows as 12.3; the > expected before it closes a markup tag, so no
    // other digit precedes the number.
    LocalData::PlayerShipSetup.Edit([](ShipSetupData& ship) { ship.Strenth = 12'345; });
    Play("until menu versus");
    const MusicControllerScript& music = *MusicControllerScript::instance;
    EXPECT_EQ(Text("Us/Names/Nick"), "Whiskers");
    EXPECT_THAT(Text("Us/Names/Strength"), testing::EndsWith(">12.3"));
    EXPECT_EQ(Text("Them/Names/Nick"), GameplayGenerator::OpponentRecord()->NickName);
    EXPECT_TRUE(music.vsJingle->IsPlaying());
    EXPECT_FALSE(Ship().ShootToStart);

    // Back must neither close the announcement nor open the pause menu over it.
    Play("wait 2\nback\nwait 1\nexpect menu versus on\nexpect menu pause off");
    EXPECT_FALSE(pilot::IsShown(Named("EndRun")));
    Play("fire 80\nwait 1.5\nexpect menu versus off\nexpect menu pause off");
    EXPECT_TRUE(music.levelMusic->IsPlaying());
    EXPECT_TRUE(pilot::IsShown(Named("PauseButton")));
}

TEST_F(Versus, TheSecondDuelOffersToEndTheRun) {
    Play("fight league");
    OpenDuel();
    Play("wait 1");
    Sink(Opponent());
    Play("until menu rewards\ntake rewards");
    // The script goes on once the ship waits for its starting shot, when EndRun can be tapped.
    Await([] { return Ship().ShootToStart; });
    Play("tap EndRun\nuntil menu win\nexpect menu versus off");
}

}  // namespace
}  // namespace game
