/*
 * Exercises the music player twice: alone in a bare engine scene, where fades are timed to
 * fractions of a second, and inside the real scenes, driven by scripted taps. Both parts judge the
 * outcome by the audio sources themselves, through their playing, muted and volume states, and by
 * the record of sounds started since the last look. The saved sound mode is shared state that
 * decides what is heard, so each test sets or toggles it before checking.
 */
#include "game/shell/music_controller_script.h"

#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/engine_test.h"
#include "game/game_test.h"
#include "game/state/local_data.h"
#include "game/state/save_serize_struct.h"
#include "support/played_sounds.h"
#include "support/saved_game.h"

namespace game {
namespace {

class MusicTest : public EngineTest {
protected:
    // Fades move in frame steps, so a volume caught midway is compared loosely. At the fade-in's
    // 0.5 per second, 0.02 is 0.04 s of fading.
    static constexpr float kOneStep = 0.02f;  // of volume

    static MusicControllerScript& AddPlayer(const std::string& scene = "First") {
        AddScene(R"(<object name="Music" extends="MusicController"/>)", scene);
        return *MusicControllerScript::instance;
    }

    SavedGame saved;
};

TEST_F(MusicTest, FadesInAndOutWhileTheGameStandsStill) {
    MusicControllerScript& player = AddPlayer();
    const engine::AudioSource& music = *player.levelMusic;
    // With game time stopped, the fades below can advance only on real time.
    engine::Time::SetScale(0);
    // An odd pitch is left behind on purpose, since starting the music must put it back to 1.
    player.levelMusic->SetPitch(0.3f);

    player.PlayLevelMusic();
    EXPECT_EQ(music.Pitch(), 1);
    // The rise is 0.5 per second, so 0.7 s gives 0.35. One more second would reach 0.85, so the
    // exact 0.7 afterwards shows the cap.
    Play(0.7f);
    EXPECT_NEAR(music.Volume(), 0.35f, kOneStep);
    Play(1);
    EXPECT_EQ(music.Volume(), 0.7f);

    player.PauseLevelMusic();
    // The fall is twice as fast as the rise: 0.7 less 0.5 s at 1 per second leaves 0.2. The next
    // 0.3 s goes past zero, and only then does the source stop.
    Play(0.5f);
    EXPECT_NEAR(music.Volume(), 0.2f, kOneStep);
    EXPECT_TRUE(music.IsPlaying());
    Play(0.3f);
    EXPECT_FALSE(music.IsPlaying());

    // Recording begins after the first start, so an empty list means that no sound was started
    // anew.
    PlayedSounds played;
    player.PlayLevelMusic();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(played.Take().empty()) << "it should resume, not start over";
}

TEST_F(MusicTest, TheLastRequestWins) {
    MusicControllerScript& player = AddPlayer();
    // The requests overlap while earlier fades are still running. The last one for each tune must
    // decide, and 2 s is longer than the 1.4 s of a full rise.
    player.PlayMenuMusic();
    player.PlayLevelMusic();
    Play(0.2f);
    player.PauseMenuMusic();
    player.PauseLevelMusic();
    Play(0.2f);
    player.PlayMenuMusic();
    Play(2);
    EXPECT_TRUE(player.menuMusic->IsPlaying());
    EXPECT_EQ(player.menuMusic->Volume(), 0.7f);
    EXPECT_FALSE(player.levelMusic->IsPlaying());
    EXPECT_EQ(player.levelMusic->Volume(), 0);
}

TEST_F(MusicTest, IsHeardOnlyInTheFirstSoundMode) {
    LocalData::SfxMusicMode = SoundMode::kEffectsOnly;
    MusicControllerScript& player = AddPlayer();
    player.PlayVsJingle();
    EXPECT_TRUE(player.menuMusic->IsMuted() && player.levelMusic->IsMuted());
    EXPECT_FALSE(player.vsJingle->IsPlaying());

    LocalData::SfxMusicMode = SoundMode::kAll;
    player.MuteMusicIfDisabled();
    player.PlayVsJingle();
    EXPECT_FALSE(player.menuMusic->IsMuted() || player.levelMusic->IsMuted());
    Play(1.5f);
    EXPECT_TRUE(player.vsJingle->IsPlaying());
    player.PauseVsJingle();
    Play(1.1f);
    EXPECT_FALSE(player.vsJingle->IsPlaying());
}

TEST_F(MusicTest, TheFirstPlayerOutlivesItsSceneAndAnyRival) {
    // A Ref goes null when its object is destroyed, so this also notices if the first player dies
    // with its scene.
    const engine::Ref<MusicControllerScript> first = &AddPlayer();
    first->PlayMenuMusic();
    AddPlayer("Second");
    engine::Scenes::Get().Unload("First");
    Play(2);
    EXPECT_EQ(engine::Scenes::Get().Find<MusicControllerScript>(), first.Get());
    EXPECT_TRUE(first->menuMusic->IsPlaying());
    EXPECT_EQ(first->menuMusic->Volume(), 0.7f);
}

/// The music as the real scenes drive it.
class SceneMusic : public GameTest {
protected:
    // The volume must be exactly full, so call this only after the 1.4 s fade-in has ended; the
    // scripts here wait 1.5 s.
    static void ExpectHeard(const engine::AudioSource& music) {
        EXPECT_TRUE(music.IsPlaying());
        EXPECT_FALSE(music.IsMuted());
        EXPECT_EQ(music.Volume(), 0.7f);
    }
};

TEST_F(SceneMusic, TheHarborAndTheBattleHaveTheirTunesAndTheSettingsSilenceThem) {
    PlayedSounds played;
    Play("include veteran\nuntil menu harbor\nwait 1.5");
    const MusicControllerScript& player = *MusicControllerScript::instance;
    EXPECT_THAT(played.Take(), testing::Contains("harbor_tune"));
    ExpectHeard(*player.menuMusic);
    EXPECT_FALSE(player.levelMusic->IsPlaying());

    // The toggle goes through three states: music muted with the listener open, listener closed,
    // then everything heard again.
    Play("tap Settings\nwait 0.5\ntap SoundToggle");
    EXPECT_TRUE(player.menuMusic->IsMuted() && player.levelMusic->IsMuted());
    EXPECT_EQ(engine::Audio::Get().ListenerVolume(), 1);
    Play("tap SoundToggle");
    EXPECT_EQ(engine::Audio::Get().ListenerVolume(), 0);
    Play("tap SoundToggle");
    EXPECT_EQ(engine::Audio::Get().ListenerVolume(), 1);
    ExpectHeard(*player.menuMusic);
    EXPECT_THAT(played.Take(), testing::Not(testing::Contains("harbor_tune"))) << "it should go on, not start over";

    Play("fight hunt\nwait 1.5");
    EXPECT_THAT(played.Take(), testing::Contains("battle_tune"));
    ExpectHeard(*player.levelMusic);
    EXPECT_FALSE(player.menuMusic->IsPlaying());
}

TEST_F(SceneMusic, ASaveFromTheCloudBringsItsSoundMode) {
    Play("include veteran\nuntil menu harbor\nwait 1.5");
    const MusicControllerScript& player = *MusicControllerScript::instance;
    // The silent mode is put into a save and then undone, so only applying that save can bring the
    // silence checked below.
    LocalData::SfxMusicMode = SoundMode::kSilent;
    const std::string silent = LocalData::GetSerealizedSaves();
    LocalData::SfxMusicMode = SoundMode::kAll;

    ASSERT_TRUE(LocalData::ApplyDownloadedSave(silent));
    EXPECT_TRUE(player.menuMusic->IsMuted() && player.levelMusic->IsMuted());
    EXPECT_EQ(engine::Audio::Get().ListenerVolume(), 0);
}

}  // namespace
}  // namespace game
