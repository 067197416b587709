/*
 * Fades the menu track, the level track and the versus jingle in and out. Each fade is a routine
 * that counts down its own timer field and runs while that is above 0, so setting the field to 0
 * from outside cancels it. Play methods start a silent source and fade it in; pause methods fade
 * it out and then pause or stop it.
 */
#include "game/shell/music_controller_script.h"

#include "game/shell/persistent.h"
#include "game/state/local_data.h"
#include "game/state/save_serize_struct.h"

namespace game {
namespace {

using engine::AudioSource;
using engine::Time;

constexpr float kMusicVolume = 0.7f;
constexpr float kJingleFadeOutVolume = 1;
constexpr float kFadeInPerSecond = 0.5f;

bool MusicIsOn() { return LocalData::SfxMusicMode == SoundMode::kAll; }

}  // namespace

ENGINE_COMPONENT(MusicControllerScript);

void MusicControllerScript::Describe(engine::Type<MusicControllerScript>& type) {
    type.Field("menuMusic", &MusicControllerScript::menuMusic);
    type.Field("levelMusic", &MusicControllerScript::levelMusic);
    type.Field("vsJingle", &MusicControllerScript::vsJingle);
    type.Method("PlayVsJingle", &MusicControllerScript::PlayVsJingle);
    type.Method("PauseVsJingle", &MusicControllerScript::PauseVsJingle);
}

void MusicControllerScript::OnCreate() {
    // A second controller stops here, before it can touch the sources or subscribe.
    if (!BecomePersistent(*this, instance)) return;
    // These two tracks do not follow the listener's volume, so the sound mode has to reach them
    // through their mute switches.
    menuMusic->SetIgnoreListenerVolume(true);
    levelMusic->SetIgnoreListenerVolume(true);
    MuteMusicIfDisabled();
    // A save from the cloud may bring another sound mode.
    SaveSerizeStruct::OnRestored.Subscribe(*this, [this] { MuteMusicIfDisabled(); });
}

void MusicControllerScript::PlayMenuMusic() {
    // Cancels a fade-out under way, which would otherwise go on lowering the volume and pause the
    // track.
    mainMenuFadeOutTimer = 0;
    BringIn(*menuMusic, &MusicControllerScript::mainMenuFadeInTimer);
}

void MusicControllerScript::PauseMenuMusic() {
    Start(FadeOut(menuMusic, &MusicControllerScript::mainMenuFadeOutTimer, kMusicVolume, &AudioSource::Pause));
}

void MusicControllerScript::PlayLevelMusic() {
    gameplayFadeOutTimer = 0;
    BringIn(*levelMusic, &MusicControllerScript::gameplayFadeInTimer);
}

void MusicControllerScript::PauseLevelMusic() {
    // Ends the fade-in, so that two routines do not both write the volume.
    gameplayFadeInTimer = 0;
    Start(FadeOut(levelMusic, &MusicControllerScript::gameplayFadeOutTimer, kMusicVolume, &AudioSource::Pause));
}

void MusicControllerScript::PlayVsJingle() {
    // MuteMusicIfDisabled leaves the jingle out, so the sound mode is checked here.
    if (!MusicIsOn()) return;
    // BringIn leaves a playing source running; stopping it first makes the jingle start over.
    vsJingle->Stop();
    BringIn(*vsJingle, &MusicControllerScript::vsJingleFadeInTimer);
}

void MusicControllerScript::PauseVsJingle() {
    if (!MusicIsOn() || !vsJingle->IsPlaying()) return;
    Start(FadeOut(vsJingle, &MusicControllerScript::vsJingleFadeOutTimer, kJingleFadeOutVolume, &AudioSource::Stop));
}

void MusicControllerScript::MuteMusicIfDisabled() {
    MuteMenuMusic(!MusicIsOn());
    MuteLevelMusic(!MusicIsOn());
}

void MusicControllerScript::BringIn(AudioSource& music, Timer fadeInTimer) {
    if (!music.IsPlaying()) music.Play();
    music.SetPitch(1);
    Start(FadeIn(&music, fadeInTimer));
}

engine::Routine MusicControllerScript::FadeIn(engine::Ref<AudioSource> music, Timer timer) {
    // A reference to the field, not a copy: this is how the loop notices a timer set to 0
    // elsewhere.
    float& left = this->*timer;
    left = kMusicVolume;
    while (left > 0) {
        left = std::max(left - kFadeInPerSecond * Time::RealDelta(), 0.f);
        // The volume is what has been covered so far: after 1 s, 0.2 is left and the volume is
        // 0.5. The full 0.7 takes 1.4 s.
        music->SetVolume(kMusicVolume - left);
        co_await engine::NextFrame();
    }
}

engine::Routine MusicControllerScript::FadeOut(engine::Ref<AudioSource> music, Timer timer, float fromVolume,
                                               Ending ending) {
    float& left = this->*timer;
    left = fromVolume;
    while (left > 0) {
        // Falls by 1 per second, so a track fading from 0.7 is silent after 0.7 s.
        left = std::max(left - Time::RealDelta(), 0.f);
        music->SetVolume(left);
        // Reached only when the countdown itself arrives at 0. A cancelled fade leaves the loop
        // without pausing or stopping the source.
        if (left == 0) (music.Get()->*ending)();
        co_await engine::NextFrame();
    }
}

}  // namespace game
