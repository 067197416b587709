#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/sound.h"
#include "engine/audio/voice.h"

namespace engine {

/// The OpenAL device, and the short sounds that it holds decoded.
class AudioDevice {
public:
    static constexpr int kLoopbackRate = 44100;

    /// Null if there is no such device.
    static std::unique_ptr<AudioDevice> Open(AudioOutput output);
    ~AudioDevice();

    /// Null while all of the device's voices are busy. The voice must not outlive the device.
    std::unique_ptr<Voice> NewVoice(Sound sound);
    /// The next stereo frames of a loopback device, interleaved.
    std::vector<float> Render(int frames);

private:
    struct Handles;

    explicit AudioDevice(std::unique_ptr<Handles> handles);
    unsigned BufferOf(const SoundFile& file);

    std::unique_ptr<Handles> handles;
    std::map<const SoundFile*, unsigned> buffers;
};

}  // namespace engine
