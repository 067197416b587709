#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/decoder.h"
#include "engine/audio/voice.h"

namespace engine {

/// A voice that decodes its file a little ahead of the speakers, so that music takes little memory.
class StreamVoice : public Voice {
public:
    explicit StreamVoice(const std::string& path);
    ~StreamVoice() override;

private:
    // Two seconds in all, which outlasts the slowest frame of a scene change.
    static constexpr int kBufferCount = 12;
    static constexpr int kBufferFrames = 8192;

    bool Feed(bool loop) override;
    int ReclaimPlayedBuffers();
    bool QueueNextBuffer(bool loop);

    Decoder decoder;
    std::array<unsigned, kBufferCount> buffers{};
    std::vector<unsigned> idleBuffers;
};

}  // namespace engine
