#pragma once

#include <memory>

#include "engine/audio/playback.h"

namespace engine {

/// A sound and its settings, played one run at a time. When the player goes, a loop ends and any other sound rings out.
class SoundPlayer : protected PlaybackSettings {
public:
    SoundPlayer() = default;
    explicit SoundPlayer(Sound sound) : sound(sound) {}

    /// Resumes a paused sound, and otherwise starts from the beginning. Does nothing if no sound is set.
    void Play();
    /// Plays `other` with these settings, once and to its end, over whatever else is playing.
    void PlayOneShot(Sound other);
    void Pause();
    void Stop();
    bool IsPlaying() const { return Is(Playback::State::Playing); }

    Sound GetSound() const { return sound; }
    /// Takes effect the next time it starts.
    void SetSound(Sound value) { sound = value; }

    float Volume() const { return volume; }
    float Pitch() const { return pitch; }
    bool IsMuted() const { return mute; }
    void SetVolume(float value) { Set(volume, value); }
    void SetPitch(float value) { Set(pitch, value); }
    void SetMute(bool value) { Set(mute, value); }
    void SetLoop(bool value) { Set(loop, value); }
    void SetIgnoreListenerVolume(bool value) { Set(ignoreListenerVolume, value); }

protected:
    Sound sound;

private:
    bool Is(Playback::State state) const { return playback && playback->state == state; }

    template <class Value>
    void Set(Value& setting, Value value) {
        setting = value;
        if (playback) playback->settings = *this;
    }

    std::shared_ptr<Playback> playback;
};

/// As a field, a player is written as the name of its sound.
void Read(const Attribute& source, SoundPlayer& player);

}  // namespace engine
