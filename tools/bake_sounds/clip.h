#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

size_t ToFrames(double seconds);
float FromDecibels(float decibels);
float FromSemitones(float semitones);

/// Stereo sound in memory. Both channels have the same length.
class Clip {
public:
    Clip() = default;
    explicit Clip(const Samples& mono) : channels{mono, mono} {}

    static Clip ReadStereo(const std::filesystem::path& file);
    /// Floating-point WAV, for handing to another program.
    void WriteWav(const std::filesystem::path& file) const;
    /// 16 bits; the left channel alone unless `stereo`.
    void WriteFlac(const std::filesystem::path& file, bool stereo) const;

    size_t Frames() const { return channels[0].size(); }
    float Peak() const;
    /// Level of the loudest fifth of a second, not counting bass that a small speaker cannot play.
    float Loudness() const;

    void Resize(size_t frames);
    void Scale(float gain);
    void NormalizePeak(float peak = 1);
    void Mix(const Clip& other, size_t offset, float gain);
    /// Played `speed` times as fast, and so that much higher.
    Clip AtSpeed(float speed) const;
    void Fade(double inSeconds, double outSeconds);
    void MixDownToMono();
    void TrimSilentTail();
    /// Adds whatever rings on after `frames` to the start, so that the clip loops without a seam.
    void FoldIntoLoop(size_t frames);
    /// Rounds off the tallest peaks so that none passes `ceiling`.
    void Limit(float ceiling);

    std::array<Samples, 2> channels;
};

}  // namespace bake
