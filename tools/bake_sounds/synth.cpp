/*
 * Generates raw tones and noise sample by sample, and shapes clips by the settings of a layer.
 * Generate adds up a running phase that Wave turns into a sample, while Shape edits a clip in
 * place through vowels, filters, drive, envelope and fades, in that order. Sweep serves both the
 * filters and the vowels. Random values come from the caller's Dice, so one more or one fewer roll
 * changes the random values that follow.
 */
#include "synth.h"

#include <map>

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

float Progress(size_t frame, size_t frames) { return float(frame) / float(frames); }
float Sine(double cycles) { return static_cast<float>(std::sin(kTurn * cycles)); }
float Wobble(float hz, size_t frame) { return Sine(double(hz) * double(frame) / kSampleRate); }

/// A sawtooth whose jump is spread over two samples, which keeps high notes from aliasing.
float Saw(double cycles, float cyclesPerFrame) {
    // With 0.01 cycles per frame, a phase of 0.005 gives -0.99 + 0.25 = -0.74, and 0.995 gives
    // 0.74. Both sides meet at 0 on the jump itself.
    const auto phase = static_cast<float>(cycles - std::floor(cycles));
    const float after = std::max(0.f, 1 - phase / cyclesPerFrame);
    const float before = std::max(0.f, 1 - (1 - phase) / cyclesPerFrame);
    return 2 * phase - 1 + after * after - before * before;
}

/// The overtones of a struck bar. The higher ones die sooner.
float Metal(double cycles, float cyclesPerFrame, float progress) {
    // Overtones close to half the sample rate are left out, as they would alias. At 4000 Hz the
    // ratio 5.404 reaches 0.49 cycles per frame and is dropped, while 2.756 stays. The pair 1 and
    // 1.007 beats slowly, about 3 times a second at 440 Hz.
    float sum = 0;
    for (float ratio : {1.f, 1.007f, 2.756f, 5.404f, 8.933f})
        if (ratio * cyclesPerFrame < 0.45f)
            sum += Sine(ratio * cycles) * std::exp((1 - ratio) * progress) / std::sqrt(ratio);
    return sum;
}

float Wave(Source source, double cycles, float cyclesPerFrame, float progress, Dice& dice) {
    switch (source) {
        // Peaks at half of pi and not at 1; NormalizePeak in Shape evens that out.
        case Source::kTriangle: return std::asin(Sine(cycles));
        case Source::kSaw: return Saw(cycles, cyclesPerFrame);
        // Two saws half a cycle apart differ by a constant -1, then 1, and their softened jumps
        // carry over.
        case Source::kSquare: return Saw(cycles, cyclesPerFrame) - Saw(cycles + 0.5, cyclesPerFrame);
        case Source::kMetal: return Metal(cycles, cyclesPerFrame, progress);
        case Source::kNoise: return dice.Roll();
        // A roll falls within the limit with a chance of cyclesPerFrame, so 440 Hz means about 440
        // clicks a second. The second roll sets the height of the click.
        case Source::kCrackle: return std::abs(dice.Roll()) < cyclesPerFrame ? dice.Roll() : 0;
        default: return Sine(cycles);
    }
}

void Sweep(Samples& samples, const Curve& hz, float q, float Filter::Output::*output) {
    // An empty curve means that the filter was not asked for.
    if (hz.Empty()) return;
    Filter filter(hz.At(0), q);
    for (size_t i = 0; i < samples.size(); ++i) {
        filter.Tune(hz.At(Progress(i, samples.size())));
        samples[i] = filter.Step(samples[i]).*output;
    }
}

/// Moves three resonances as a mouth does: a buzz through "miau" is a cat, through "oin" a pig.
void Pronounce(Samples& samples, const std::string& vowels, float throat) {
    static const std::map<char, std::array<float, 3>> kFormantHz = {
        {'a', {780, 1250, 2600}}, {'e', {520, 1850, 2550}}, {'i', {310, 2250, 3000}}, {'o', {500, 860, 2450}},
        {'u', {320, 760, 2300}},  {'r', {470, 1300, 1650}}, {'m', {250, 1000, 2200}}, {'n', {260, 1650, 2600}}};
    constexpr std::array kWeights = {1.f, -0.9f, 0.5f};  // Alternating signs keep the valleys between formants shallow.
    constexpr std::array kSharpness = {4.f, 7.f, 9.f};

    Samples voiced(samples.size());
    for (size_t formant = 0; formant < kWeights.size(); ++formant) {
        // The letters become evenly spaced points: for "miau" the first resonance glides
        // 250>310>780>320, times `throat`.
        Curve hz;
        for (char vowel : vowels) {
            if (!kFormantHz.contains(vowel)) throw std::runtime_error("vowels are spelled with a e i o u r m n");
            hz.points.push_back(kFormantHz.at(vowel)[formant] * throat);
        }
        // Each resonance filters the original sound, not the result of the one before, so the
        // three add up side by side.
        Samples band = samples;
        Sweep(band, hz, kSharpness[formant], &Filter::Output::band);
        for (size_t i = 0; i < band.size(); ++i) voiced[i] += kWeights[formant] * band[i];
    }
    samples = std::move(voiced);
}

void ApplyEnvelope(Samples& samples, const Layer& layer) {
    constexpr float kGeneratorDecay = 40;
    const float decay = layer.decay.value_or(layer.seconds > 0 ? kGeneratorDecay : 0);
    if (decay == 0 && layer.tremoloDepth == 0) return;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A depth of 0.5 swings the level between 1 and 0.5, starting from 0.75.
        const float tremolo = 1 - layer.tremoloDepth * (1 - Wobble(layer.tremoloHz, i)) / 2;
        samples[i] *= tremolo * FromDecibels(-decay * Progress(i, samples.size()));
    }
}

}  // namespace

Clip Generate(const Layer& layer, Dice& dice) {
    constexpr float kRoughnessHz = 70;
    constexpr float kRoughnessGain = 30;  // Brings the smoothed noise back to about -1..1.
    Samples samples(ToFrames(layer.seconds));
    Filter roughness(kRoughnessHz);
    double cycles = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float progress = Progress(i, samples.size());
        // The dice are rolled even when `rough` is 0, so changing it does not shift the rolls that
        // noise and crackle get.
        const float bend = layer.vibratoSemitones * Wobble(layer.vibratoHz, i) +
                           layer.rough * kRoughnessGain * roughness.Step(dice.Roll()).low;
        const float cyclesPerFrame = layer.hz.At(progress) * FromSemitones(bend) / kSampleRate;
        samples[i] = Wave(layer.source, cycles, cyclesPerFrame, progress, dice);
        // Adding up the steps keeps the wave continuous while the pitch moves; frequency times
        // elapsed time would make it jump.
        cycles += cyclesPerFrame;
    }
    return Clip(samples);
}

void Shape(Clip& clip, const Layer& layer) {
    for (Samples& channel : clip.channels) {
        if (!layer.vowels.empty()) Pronounce(channel, layer.vowels, layer.throat);
        Sweep(channel, layer.lowpass, layer.q, &Filter::Output::low);
        Sweep(channel, layer.highpass, layer.q, &Filter::Output::high);
        Sweep(channel, layer.bandpass, layer.q, &Filter::Output::band);
    }
    // Brings the peak to 1 first, so that `drive` bites equally hard whatever the filters left
    // over. Both channels get the same gain, which keeps their balance.
    clip.NormalizePeak();
    for (Samples& channel : clip.channels) {
        if (layer.drive > 0)
            for (float& sample : channel) sample = std::tanh(layer.drive * sample);
        // Comes after the drive, which would otherwise flatten the decay again.
        ApplyEnvelope(channel, layer);
    }
    clip.Fade(layer.attack, layer.release);
    clip.NormalizePeak();
}

}  // namespace bake
