#include "engine/audio/sound_player.h"

#include "engine/audio/audio.h"

namespace engine {

void SoundPlayer::Play() {
    if (Is(Playback::State::Paused)) {
        playback->state = Playback::State::Playing;
        return;
    }
    Stop();
    if (sound) playback = Audio::Get().Start(sound, settings);
}

void SoundPlayer::PlayOneShot(Sound other) const {
    PlaybackSettings once = settings;
    once.loop = false;
    if (other) Audio::Get().Start(other, once);
}

void SoundPlayer::Pause() {
    if (IsPlaying()) playback->state = Playback::State::Paused;
}

void SoundPlayer::Stop() {
    if (playback) playback->state = Playback::State::Stopped;
    playback.reset();
}

}  // namespace engine
