#pragma once

#include <memory>

#include "engine/audio/playback.h"

namespace engine {

/// A sound and its settings, played one run at a time. When the player goes, a loop ends and any other sound rings out.
class SoundPlayer {
public:
    SoundPlayer() = default;
    explicit SoundPlayer(Sound sound) : sound(sound) {}

    /// Resumes a paused sound, and otherwise starts from the beginning. Does nothing if no sound is set.
    void Play();
    /// Plays `other` with these settings, once and to its end, over whatever else is playing.
    void PlayOneShot(Sound other) const;
    void Pause();
    void Stop();
    bool IsPlaying() const { return Is(Playback::State::Playing); }

    Sound GetSound() const { return sound; }
    /// Takes effect the next time it starts.
    void SetSound(Sound value) { sound = value; }

    float Volume() const { return settings.volume; }
    float Pitch() const { return settings.pitch; }
    bool IsMuted() const { return settings.mute; }
    void SetVolume(float volume) { Set(&PlaybackSettings::volume, volume); }
    void SetPitch(float pitch) { Set(&PlaybackSettings::pitch, pitch); }
    void SetMute(bool mute) { Set(&PlaybackSettings::mute, mute); }
    void SetLoop(bool loop) { Set(&PlaybackSettings::loop, loop); }
    void SetIgnoreListenerVolume(bool ignore) { Set(&PlaybackSettings::ignoreListenerVolume, ignore); }

private:
    bool Is(Playback::State state) const { return playback && playback->state == state; }

    template <class Value>
    void Set(Value PlaybackSettings::*setting, Value value) {
        settings.*setting = value;
        if (playback) playback->settings = settings;
    }

    Sound sound;
    PlaybackSettings settings;
    std::shared_ptr<Playback> playback;
};

}  // namespace engine
