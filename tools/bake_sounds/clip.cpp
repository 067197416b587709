/*
 * Edits sound held in memory, and reads and writes it through libsndfile. Sound files interleave
 * the channels while a Clip keeps each in its own vector, so reading deals the samples out and
 * writing weaves them together. Loops over both channels often take their length from the left
 * one, so an edit must leave the two equally long.
 */
#include "clip.h"

#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "filter.h"

namespace bake {
namespace {

void Write(const Clip& clip, const std::filesystem::path& file, int format, int channelCount) {
    Samples interleaved;
    for (size_t i = 0; i < clip.Frames(); ++i)
        for (int channel = 0; channel < channelCount; ++channel) interleaved.push_back(clip.channels[channel][i]);
    SndfileHandle out(file.c_str(), SFM_WRITE, format, channelCount, kSampleRate);
    const auto count = static_cast<sf_count_t>(interleaved.size());
    if (out.write(interleaved.data(), count) != count) throw std::runtime_error("cannot write " + file.string());
}

/// Rises smoothly from 0 to 1 over the first `length` frames.
float Ramp(size_t frame, size_t length) {
    // A zero length ends in the first branch, so it means no ramp and does not become a divisor.
    // Half way, at frame 50 of 100, the cosine is 0 and the result 0.5.
    return frame >= length ? 1 : 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * float(frame) / float(length));
}

}  // namespace

size_t ToFrames(double seconds) { return static_cast<size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate)); }
float FromDecibels(float decibels) { return std::pow(10.f, decibels / 20); }
float FromSemitones(float semitones) { return std::exp2(semitones / 12); }

Clip Clip::ReadStereo(const std::filesystem::path& file) {
    SndfileHandle in(file.c_str());
    if (in.error() || in.channels() != 2) throw std::runtime_error("cannot read " + file.string());
    Samples interleaved(static_cast<size_t>(in.frames()) * 2);
    // Fewer frames may arrive than the header promises, so the unfilled rest is cut off.
    interleaved.resize(static_cast<size_t>(in.readf(interleaved.data(), in.frames())) * 2);
    Clip clip;
    for (size_t i = 0; i < interleaved.size(); ++i) clip.channels[i % 2].push_back(interleaved[i]);
    return clip;
}

void Clip::WriteWav(const std::filesystem::path& file) const { Write(*this, file, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2); }

void Clip::WriteFlac(const std::filesystem::path& file, bool stereo) const {
    Write(*this, file, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, stereo ? 2 : 1);
}

float Clip::Peak() const {
    float peak = 0;
    for (const Samples& channel : channels)
        for (float sample : channel) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Clip::Loudness() const {
    constexpr float kBassHz = 120;
    const size_t window = ToFrames(0.2);
    Filter filter(kBassHz);
    Samples power(Frames());
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < Frames(); ++i) {
        const float heard = filter.Step((channels[0][i] + channels[1][i]) / 2).high;
        power[i] = heard * heard;
        sum += power[i] - (i >= window ? power[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(std::sqrt(loudest / double(window)));
}

void Clip::Resize(size_t frames) {
    for (Samples& channel : channels) channel.resize(frames);
}

void Clip::Scale(float gain) {
    for (Samples& channel : channels)
        for (float& sample : channel) sample *= gain;
}

void Clip::NormalizePeak(float peak) {
    const float now = Peak();
    if (!(now > 0)) throw std::runtime_error("this makes no sound");
    Scale(peak / now);
}

void Clip::Mix(const Clip& other, size_t offset, float gain) {
    Resize(std::max(Frames(), offset + other.Frames()));
    for (size_t channel = 0; channel < channels.size(); ++channel)
        for (size_t i = 0; i < other.Frames(); ++i) channels[channel][offset + i] += gain * other.channels[channel][i];
}

Clip Clip::AtSpeed(float speed) const {
    if (speed == 1) return *this;
    Clip result;
    for (size_t channel = 0; channel < channels.size(); ++channel) {
        const Samples& in = channels[channel];
        // Goes on while there is a next sample to blend with: 10 frames at speed 2 are read at 0,
        // 2, 4, 6 and 8. The speed must be above 0 for the loop to advance.
        for (double at = 0; at + 1 < double(in.size()); at += speed) {
            const auto before = static_cast<size_t>(at);
            result.channels[channel].push_back(std::lerp(in[before], in[before + 1], float(at - double(before))));
        }
    }
    return result;
}

void Clip::Fade(double inSeconds, double outSeconds) {
    const size_t in = ToFrames(inSeconds), out = ToFrames(outSeconds);
    for (Samples& channel : channels)
        for (size_t i = 0; i < channel.size(); ++i) channel[i] *= Ramp(i, in) * Ramp(channel.size() - 1 - i, out);
}

void Clip::MixDownToMono() {
    for (size_t i = 0; i < Frames(); ++i) channels[0][i] = channels[1][i] = (channels[0][i] + channels[1][i]) / 2;
}

void Clip::TrimSilentTail() {
    // Relative to the clip's own peak: about 0.002 for a peak of 1. In pure silence the limit is 0
    // and nothing lies below it, so the length stays.
    const float silence = Peak() * FromDecibels(-54);
    size_t end = Frames();
    while (end > 0 && std::abs(channels[0][end - 1]) + std::abs(channels[1][end - 1]) < 2 * silence) --end;
    Resize(end);
}

// Wraps the tail round as often as needed: with `frames` at 100, frames 100 and 200 both land on
// 0. A shorter clip is padded with silence.
void Clip::FoldIntoLoop(size_t frames) {
    for (Samples& channel : channels)
        for (size_t i = frames; i < channel.size(); ++i) channel[i % frames] += channel[i];
    Resize(frames);
}

// Samples up to the knee pass unchanged, and tanh starts with slope 1, so the bend has no kink.
// With a ceiling of 1, a sample of 1 is 0.4 over and becomes 0.6 + 0.4 * tanh(1), about 0.9.
void Clip::Limit(float ceiling) {
    const float knee = 0.6f * ceiling, room = ceiling - knee;
    for (Samples& channel : channels)
        for (float& sample : channel)
            if (const float over = std::abs(sample) - knee; over > 0)
                sample = std::copysign(knee + room * std::tanh(over / room), sample);
}

}  // namespace bake
