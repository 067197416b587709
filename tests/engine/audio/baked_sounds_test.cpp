/*
 * Decodes the baked sound files and measures their samples: how loud they get, whether they start
 * and end near zero, and how well the end of each tune joins its beginning. FirstChannel supplies
 * plain integers for this, and Level gives the root mean square of a stretch of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <span>

#include "engine/audio/decoder.h"
#include "engine/audio/sound_library.h"
#include "engine/core/assets.h"

namespace engine {
namespace {

constexpr int kFullScale = 32768;
// File names without folder and extension. These are excused from starting and ending at rest.
const std::set<std::string> kLoops = {"harbor_tune", "battle_tune", "counter", "wheel_ticks", "lightning_loop"};

std::vector<int> FirstChannel(const std::string& path) {
    Decoder decoder(path);
    const std::vector<int16_t> all = decoder.Read(decoder.Frames());
    std::vector<int> samples;
    for (size_t i = 0; i < all.size(); i += decoder.Channels()) samples.push_back(all[i]);
    return samples;
}

double Level(std::span<const int> samples) {
    double power = 0;
    // A square is at most 32768 * 32768 = 2^30, which fits an int; the sum needs the double. An
    // empty span would give NaN.
    for (int sample : samples) power += sample * sample;
    return std::sqrt(power / samples.size());
}

TEST(BakedSounds, AreAudibleUnclippedAndStartAndEndAtRest) {
    const std::vector<std::string> paths = Assets::List("audio", ".flac");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        const std::vector<int> samples = FirstChannel(Assets::Locate(path));
        const int peak = std::max(std::ranges::max(samples), -std::ranges::min(samples));
        // The peak has to lie between about 1638 and 29491, and one-shot sounds begin and end
        // within 32 of zero.
        EXPECT_GT(peak, 0.05 * kFullScale);
        EXPECT_LT(peak, 0.9 * kFullScale);
        if (kLoops.contains(std::filesystem::path(path).stem())) continue;
        EXPECT_LT(std::abs(samples.front()), 0.001 * kFullScale);
        EXPECT_LT(std::abs(samples.back()), 0.001 * kFullScale);
    }
}

TEST(BakedSounds, TunesLoopWithoutAGapOrAClick) {
    constexpr int kTenthOfASecond = 4410;
    SoundLibrary library;
    for (const char* name : {"harbor_tune", "battle_tune"}) {
        SCOPED_TRACE(name);
        const Sound tune = library.Find(name);
        ASSERT_GE(tune.Seconds(), 45);
        const std::vector<int> samples = FirstChannel(tune.File().path);
        const std::span all(samples);
        const auto ending = all.last(kTenthOfASecond);
        // The ending may fade to a tenth of the average level, but not to a gap of silence.
        EXPECT_GT(Level(ending), Level(all) / 10);
        EXPECT_GT(Level(all.first(kTenthOfASecond)), Level(all) / 2);

        // The jump from the last sample to the first is measured against the steps just before it,
        // since one much larger than its surroundings is heard as a click.
        int largestStep = 0;
        for (size_t i = ending.size() - 200; i < ending.size(); ++i)
            largestStep = std::max(largestStep, std::abs(ending[i] - ending[i - 1]));
        EXPECT_LE(std::abs(samples.front() - samples.back()), 2 * largestStep);
    }
}

}  // namespace
}  // namespace engine
