/*
 * Opens OpenAL for the speakers or for rendering into memory, and makes the voices that play on
 * it. Long sounds are streamed from their files, while short ones share a buffer that is decoded
 * at first use and kept until the device goes. OpenAL works on the current context, so `Open` sets
 * that before any buffer or voice can be made.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/decoder.h"
#include "engine/audio/stream_voice.h"

namespace engine {
namespace {

constexpr float kLongestHeldSeconds = 5;  // Anything longer is streamed.

// Left alone, OpenAL colours the sound for a 3D room when it finds headphones. The limiter keeps a broadside from
// clipping.
constexpr ALCint kSpeakerSettings[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
// `Render` relies on this format: two floats for each frame.
constexpr ALCint kLoopbackSettings[] = {ALC_FORMAT_CHANNELS_SOFT,
                                        ALC_STEREO_SOFT,
                                        ALC_FORMAT_TYPE_SOFT,
                                        ALC_FLOAT_SOFT,
                                        ALC_FREQUENCY,
                                        AudioDevice::kLoopbackRate,
                                        0};

}  // namespace

// The order matters: a context should not be current when it is destroyed, and a device cannot be
// closed while it still has one. Either pointer is null if `Open` failed early.
struct AudioDevice::Handles {
    ~Handles() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioOutput output) {
    if (output == AudioOutput::None) return nullptr;
    const bool loopback = output == AudioOutput::Loopback;
    auto handles = std::make_unique<Handles>();
    handles->device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!handles->device) return nullptr;
    handles->context = alcCreateContext(handles->device, loopback ? kLoopbackSettings : kSpeakerSettings);
    // Returning early destroys `handles`, which closes what was opened so far.
    if (!handles->context || !alcMakeContextCurrent(handles->context)) return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles)));
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {}

// This body runs before the members are destroyed, so the context is still there for deleting the
// buffers. OpenAL does not delete a buffer that a source still uses, which is one more reason for
// the voices to go first.
AudioDevice::~AudioDevice() {
    for (const auto& [file, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

std::unique_ptr<Voice> AudioDevice::NewVoice(Sound sound) {
    // A sound of exactly 5 seconds is still held.
    auto voice = sound.Seconds() > kLongestHeldSeconds ? std::make_unique<StreamVoice>(sound.File().path)
                                                       : std::make_unique<Voice>(BufferOf(sound.File()));
    return voice->IsValid() ? std::move(voice) : nullptr;
}

std::vector<float> AudioDevice::Render(int frames) {
    std::vector<float> samples(2 * frames);
    // OpenAL counts frames here, not samples, so the vector has twice as many elements.
    alcRenderSamplesSOFT(handles->device, samples.data(), frames);
    return samples;
}

// Files are told apart by address, so a `SoundFile` must stay in place while the device lives. 0
// marks a buffer not yet made, as OpenAL never gives out that name. If the decoder throws, the
// entry stays 0 and the next call tries again.
unsigned AudioDevice::BufferOf(const SoundFile& file) {
    unsigned& buffer = buffers[&file];
    if (buffer == 0) {
        Decoder decoder(file.path);
        alGenBuffers(1, &buffer);
        FillBuffer(buffer, decoder, decoder.Frames());
    }
    return buffer;
}

}  // namespace engine
