/*
 * Plays sound through OpenAL sources. Each frame Update sets gain and pitch, then asks the virtual
 * Feed whether the source should be started, so a derived voice can change what is played without
 * touching Update. FillBuffer moves decoded 16-bit samples into a buffer.
 */
#include "engine/audio/voice.h"

#include <AL/al.h>

#include "engine/audio/decoder.h"

namespace engine {

bool FillBuffer(unsigned buffer, Decoder& decoder, int64_t frames) {
    const std::vector<int16_t> samples = decoder.Read(frames);
    if (samples.empty()) return false;
    alBufferData(buffer, decoder.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(int16_t)), decoder.SampleRate());
    return true;
}

Voice::Voice(unsigned buffer) {
    alGenSources(1, &source);
    // With AL_NONE the source stays empty, so that a derived class can queue buffers on it.
    if (!IsValid() || buffer == AL_NONE) return;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));

    // OpenAL shares a mono sound between the speakers, which leaves it quieter than a stereo one of the same level.
    constexpr float kMonoMakeUpGain = 1.41f;
    ALint channels = 0;
    alGetBufferi(buffer, AL_CHANNELS, &channels);
    if (channels == 1) makeUpGain = kMonoMakeUpGain;
    // OpenAL limits a source's gain to 1 by default, which would cut off the make-up gain at full
    // volume.
    alSourcef(source, AL_MAX_GAIN, makeUpGain);
}

Voice::~Voice() {
    if (IsValid()) alDeleteSources(1, &source);
}

void Voice::Update(float gain, float pitch, bool loop) {
    alSourcef(source, AL_GAIN, gain * makeUpGain);
    if (pitch <= 0) {
        alSourcePause(source);
        return;
    }
    alSourcef(source, AL_PITCH, pitch);
    if (Feed(loop) && State() != AL_PLAYING) alSourcePlay(source);
}

bool Voice::Feed(bool loop) {
    alSourcei(source, AL_LOOPING, loop);
    // A sound that has played to its end is in AL_STOPPED, so it is not started again.
    return State() == AL_INITIAL || State() == AL_PAUSED;
}

int Voice::State() const {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace engine
