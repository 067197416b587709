#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/playback.h"
#include "engine/audio/sound_library.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

class AudioDevice;
class Voice;

/// The listener, and everything that is playing to it.
class Audio : public Service<Audio> {
public:
    explicit Audio(AudioOutput output);
    ~Audio();

    /// None for an unknown name.
    Sound Find(std::string_view name) { return library.Find(name); }

    float ListenerVolume() const { return listenerVolume; }
    void SetListenerVolume(float volume) { listenerVolume = Clamp01(volume); }

    /// While the app is in the background nothing is heard, music included, though every sound keeps time.
    void SetFocus(bool value) { focused = value; }

    /// The caller steers the sound through the result. Once that is dropped the sound rings out, if it ever would.
    std::shared_ptr<Playback> Start(Sound sound, const PlaybackSettings& settings);

    /// Moves every sound on by a frame and passes that frame's changes to the device.
    void Update(float realSeconds);
    /// The next stereo frames of the mix, interleaved, at 44,100 a second. Only with the loopback output.
    std::vector<float> Render(int frames);

    /// Raised for each sound that starts, whether or not it can be heard.
    Event<Sound> started;

private:
    struct Channel {
        std::shared_ptr<Playback> playback;
        std::unique_ptr<Voice> voice;  // null without a device
        float secondsSinceEnd = 0;
        bool isNew = true;
    };

    void UpdateVoice(const Channel& channel) const;

    SoundLibrary library;
    std::unique_ptr<AudioDevice> device;
    std::vector<Channel> channels;
    float listenerVolume = 1;
    bool focused = true;
};

}  // namespace engine
