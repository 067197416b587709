#include "engine/audio/stream_voice.h"

#include <AL/al.h>

namespace engine {

StreamVoice::StreamVoice(const std::string& path) : Voice(AL_NONE), decoder(path) {
    alGenBuffers(kBufferCount, buffers.data());
    idleBuffers.assign(buffers.begin(), buffers.end());
}

StreamVoice::~StreamVoice() {
    // A buffer cannot be deleted while it is queued.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, AL_NONE);
    alDeleteBuffers(kBufferCount, buffers.data());
}

bool StreamVoice::Feed(bool loop) {
    // Beyond what was just played it decodes only a little, so that no one frame pays for the whole queue.
    constexpr int kGrowthPerFrame = 2;
    const bool ranDry = State() == AL_STOPPED;
    const int played = ReclaimPlayedBuffers();
    if (ranDry) alSourceRewind(source);
    for (int i = 0; i < played + kGrowthPerFrame; ++i)
        if (!QueueNextBuffer(loop)) break;
    // If the voice ran dry only just now, it waits a frame: starting it would replay the stale buffers.
    return idleBuffers.size() < buffers.size() && State() != AL_STOPPED;
}

int StreamVoice::ReclaimPlayedBuffers() {
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    for (int i = 0; i < played; ++i) alSourceUnqueueBuffers(source, 1, &idleBuffers.emplace_back());
    return played;
}

bool StreamVoice::QueueNextBuffer(bool loop) {
    if (idleBuffers.empty()) return false;
    const unsigned buffer = idleBuffers.back();
    if (!FillBuffer(buffer, decoder, kBufferFrames)) {
        if (!loop) return false;
        decoder.Rewind();
        if (!FillBuffer(buffer, decoder, kBufferFrames)) return false;
    }
    alSourceQueueBuffers(source, 1, &buffer);
    idleBuffers.pop_back();
    return true;
}

}  // namespace engine
