#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SndfileHandle;

namespace engine {

/// Reads a mono or stereo sound file from start to end.
class Decoder {
public:
    /// Throws for a file that is missing, damaged or empty.
    explicit Decoder(const std::string& path);
    ~Decoder();

    int Channels() const;
    int SampleRate() const;
    int64_t Frames() const;
    float Seconds() const { return static_cast<float>(Frames()) / static_cast<float>(SampleRate()); }

    /// The next frames with their channels interleaved; fewer than asked for at the end.
    std::vector<int16_t> Read(int64_t frames);
    void Rewind();

private:
    std::unique_ptr<SndfileHandle> file;
};

}  // namespace engine
