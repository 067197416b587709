/*
 * Steers one playback at a time: `Play` resumes it if paused, and otherwise stops it and starts
 * afresh.
 */
#include "engine/audio/sound_player.h"

#include "engine/audio/audio.h"

namespace engine {

void SoundPlayer::Play() {
    if (Is(Playback::State::Paused)) {
        playback->state = Playback::State::Playing;
        return;
    }
    Stop();
    if (sound) playback = Audio::Get().Start(sound, *this);
}

void SoundPlayer::PlayOneShot(Sound other) {
    PlaybackSettings once = *this;
    // The playback is dropped at once, and `Audio` stops a dropped sound that would loop forever.
    once.loop = false;
    if (other) Audio::Get().Start(other, once);
}

void SoundPlayer::Pause() {
    if (IsPlaying()) playback->state = Playback::State::Paused;
}

void SoundPlayer::Stop() {
    // Dropping the pointer alone would let a sound that does not loop play to its end.
    if (playback) playback->state = Playback::State::Stopped;
    playback.reset();
}

void Read(const Attribute& source, SoundPlayer& player) {
    Sound sound;
    Read(source, sound);
    player.SetSound(sound);
}

}  // namespace engine
