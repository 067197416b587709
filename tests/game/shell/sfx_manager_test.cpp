/*
 * Checks which sounds the effects manager starts for game events, and when it holds them back. The
 * fixture brings up a saved game, a scripted device that notes vibrations, and a recorder of
 * started sounds, then adds the manager in a scene. Tests call the manager and take the recorded
 * names; taking empties the record, so each check sees only what is new.
 */
#include "game/shell/sfx_manager.h"

#include <gmock/gmock.h>

#include "engine/engine_test.h"
#include "engine/ui/button.h"
#include "game/rewards/missions_controller_script.h"
#include "game/state/local_data.h"
#include "pilot/scripted_device.h"
#include "support/played_sounds.h"
#include "support/saved_game.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class SfxManagerTest : public EngineTest {
protected:
    SavedGame saved;
    pilot::ScriptedDevice device{"en"};
    PlayedSounds played;
    // Members are built in order, so the manager comes last and finds the save, the device and the
    // recorder in place.
    SfxManager& sfx = *AddScene(R"(<object name="Sfx" extends="SfxManager"/>)").GetInChildren<SfxManager>();
};

TEST_F(SfxManagerTest, EveryEventHasASound) {
    for (const engine::MethodInfo& event : sfx.Info().methods) {
        // Events are called through their reflected names with text arguments, so a method added
        // to that list is tested without a change here. The counter's sound needs "true", since it
        // is switched on and off.
        event.bind({.value = event.name == "SetCounterSoundPlaying" ? "true" : "0"})(sfx);
        EXPECT_THAT(played.Take(), testing::Not(IsEmpty())) << event.name;
    }
}

TEST_F(SfxManagerTest, APigsNamePicksItsCryAndItsMission) {
    // The goals of 9 are out of reach, so no mission is completed midway.
    LocalData::ActiveDailyMissions =
        std::vector<Mission>{{"Mission_Kill_Pig-boat", 9}, {"Mission_Kill_Pig-air", 9}, {"Mission_Kill_Pig-sub", 9}};
    const auto& missions = MissionsControllerScript::GetActiveMissions();
    const struct {
        const char *pig, *cry;
    } kills[] = {{"LittleShip_2", "death_boat"}, {"LittleShip", "death_boat"}, {"LittleShipRed", "death_boat"},
                 {"Crow", "death_crow"},         {"Crow_2", "death_crow"},     {"Shark", "death_shark"},
                 {"Airship", "death_airship"},   {"Bomber", "death_mine"},     {"BarrelThrower", "death_steamer"},
                 {"Rammer", "death_steamer"},    {"SubMiner", "death_mine"},   {"Doctor", "death_boat"}};
    for (auto [pig, cry] : kills) {
        sfx.PlayDeathFromShotAudio(pig);
        EXPECT_THAT(played.Take(), ElementsAre(StartsWith(cry))) << pig;
    }
    // The whole name counts: "Shark" has a cry, but "BigShark" has none.
    sfx.PlayDeathFromShotAudio("BigShark");
    EXPECT_THAT(played.Take(), IsEmpty());
    // The thirteen calls bring the missions only 3 + 2 + 1 = 6, so having a cry does not mean
    // counting for a mission.
    EXPECT_THAT((std::vector{missions[0].Progress, missions[1].Progress, missions[2].Progress}), ElementsAre(3, 2, 1));
}

TEST_F(SfxManagerTest, ShotsRestartExceptTheHarpoonWhichSlowMotionDrawsOut) {
    // Six calls give three sounds: the torpedo restarts, the harpoon ignores a second call while
    // it plays, and the indexes -1 and 5 are silently passed over.
    for (int weapon : {0, 0, 1, 1, -1, 5}) sfx.PlayShipShotAudio(weapon);
    EXPECT_THAT(played.Take(), ElementsAre("shot_torpedo", "shot_torpedo", "shot_harpoon"));

    // After 1 s at pitch 0.1 the harpoon is still sounding, so a new shot adds nothing. At pitch 1
    // it has ended and starts again.
    for (float pitch : {0.1f, 1.f}) {
        sfx.SetPitchToAllAudio(pitch);
        Play(1);
        sfx.PlayShipShotAudio(1);
        EXPECT_EQ(played.Take().empty(), pitch < 1) << pitch;
    }
}

TEST_F(SfxManagerTest, AButtonClicksOnceAndBuzzesOnlyIfAllowed) {
    for (bool vibration : {true, false}) {
        LocalData::IsVibroEnabled = vibration;
        // The step separates the two passes. Within one frame, the raised event and the direct
        // call must give one click between them.
        Step();
        engine::Button::anyClicked.Raise();
        EXPECT_THAT(played.Take(), ElementsAre("click"));
        sfx.PlayButtonClick();
        EXPECT_THAT(played.Take(), IsEmpty());
        // Vibrations are not cleared between passes, so a single entry after the second shows that
        // the switched-off setting was obeyed.
        EXPECT_THAT(device.vibrations, ElementsAre(15));
    }
}

TEST_F(SfxManagerTest, OnlyTheSilentModeClosesTheListener) {
    LocalData::SfxMusicMode = SoundMode::kSilent;
    Step();
    EXPECT_EQ(engine::Audio::Get().ListenerVolume(), 0);
    LocalData::SfxMusicMode = SoundMode::kEffectsOnly;
    sfx.HandelAudioSettings();
    EXPECT_EQ(engine::Audio::Get().ListenerVolume(), 1);
}

}  // namespace
}  // namespace game
