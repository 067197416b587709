#pragma once

#include "engine/audio/sound.h"

namespace engine {

struct PlaybackSettings {
    float volume = 1;  // 0 to 1
    float pitch = 1;   // also the speed; 0 holds the sound still
    bool loop = false;
    bool mute = false;
    bool ignoreListenerVolume = false;
};

/// One run of a sound. It follows the engine's real-time clock, never the device's, so that a replay is exact.
struct Playback {
    enum class State { Playing, Paused, Finished, Stopped };

    Sound sound;
    PlaybackSettings settings;
    State state = State::Playing;
    double position = 0;  // seconds into the sound
};

}  // namespace engine
