#pragma once

#include "engine/audio/audio_source.h"

namespace game {

/// The game's one music player. It survives scene changes, and fades in real time so that a pause does not hold it up.
class MusicControllerScript : public engine::Component {
public:
    static void Describe(engine::Type<MusicControllerScript>& type);

    /// Null until the first scene has made it.
    inline static engine::Ref<MusicControllerScript> instance;

    void PlayMenuMusic();
    void PauseMenuMusic();
    void PlayLevelMusic();
    void PauseLevelMusic();
    void PlayVsJingle();
    void PauseVsJingle();

    void MuteMusicIfDisabled();
    void MuteMenuMusic(bool mute) { menuMusic->SetMute(mute); }
    void MuteLevelMusic(bool mute) { levelMusic->SetMute(mute); }

    engine::Ref<engine::AudioSource> menuMusic, levelMusic, vsJingle;

private:
    using Timer = float MusicControllerScript::*;
    using Ending = void (engine::SoundPlayer::*)();

    void OnCreate() override;

    void BringIn(engine::AudioSource& music, Timer fadeInTimer);
    engine::Routine FadeIn(engine::Ref<engine::AudioSource> music, Timer timer);
    engine::Routine FadeOut(engine::Ref<engine::AudioSource> music, Timer timer, float fromVolume, Ending ending);

    // The volume that each fade has yet to cover. A fade ends as soon as its timer is not above 0.
    float mainMenuFadeInTimer = 0, mainMenuFadeOutTimer = 0;
    float gameplayFadeInTimer = 0, gameplayFadeOutTimer = 0;
    float vsJingleFadeInTimer = 0, vsJingleFadeOutTimer = 0;
};

}  // namespace game
