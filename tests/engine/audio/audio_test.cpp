/*
 * Runs the audio engine frame by frame and judges it by the samples it renders. Each test makes
 * its own Audio, and Listen reaches it through Audio::Get, first updating it and then rendering
 * the same stretch of time. Lengths are counted in frames, loudness is compared by peaks, and
 * streamed music is compared with the decoded file.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/audio/decoder.h"
#include "engine/audio/sound_player.h"

namespace engine {
namespace {

// 882 samples in 0.02 s make 44100 a second. The two constants must change together, or game time
// and sound time drift apart.
constexpr int kSamplesPerFrame = 882;
constexpr float kFrameSeconds = 0.02f;

/// Plays that many frames of the game, and gives the left channel of what was heard.
std::vector<float> Listen(int frames) {
    std::vector<float> left;
    for (int frame = 0; frame < frames; ++frame) {
        Audio::Get().Update(kFrameSeconds);
        const std::vector<float> both = Audio::Get().Render(kSamplesPerFrame);
        // The two channels alternate, so the left one has the even places.
        for (size_t i = 0; i < both.size(); i += 2) left.push_back(both[i]);
    }
    return left;
}

// The largest distance from zero on either side. The samples must not be empty.
float Peak(const std::vector<float>& samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

// Gives up after 1000 frames, which is therefore the answer for a sound that loops.
int FramesUntilItEnds(const SoundPlayer& player) {
    int frames = 0;
    for (; player.IsPlaying() && frames < 1000; ++frames) Listen(1);
    return frames;
}

TEST(Audio, KeepsTheSameTimeWithAndWithoutADevice) {
    for (AudioOutput output : {AudioOutput::None, AudioOutput::Loopback}) {
        Audio audio(output);
        SoundPlayer player(audio.Find("wheel_ticks"));  // 15 frames long, after the one it starts in
        player.Play();
        Listen(10);
        // Playing again starts from the beginning: the 10 frames already heard do not shorten the
        // 16 to come.
        player.Play();
        EXPECT_NEAR(FramesUntilItEnds(player), 16, 1) << "restarted";

        player.Play();
        Listen(10);
        // A pause keeps the place, so about 16 - 10 = 6 frames are left, however long it lasts.
        player.Pause();
        Listen(50);
        player.Play();
        EXPECT_NEAR(FramesUntilItEnds(player), 6, 1) << "resumed";

        // Half the pitch doubles the 15 frames to 30, plus the one it starts in.
        player.SetPitch(0.5f);
        player.Play();
        EXPECT_NEAR(FramesUntilItEnds(player), 31, 1) << "at half speed";

        player.SetLoop(true);
        player.Play();
        EXPECT_EQ(FramesUntilItEnds(player), 1000) << "looping";
    }
}

TEST(Audio, MixesVolumeMuteAndTheListener) {
    Audio audio(AudioOutput::Loopback);
    // The change is made after Play but before anything is rendered, so even Stop leaves no trace
    // of the click.
    const auto peakWith = [&](float listener, const std::function<void(SoundPlayer&)>& change) {
        audio.SetListenerVolume(listener);
        SoundPlayer player(audio.Find("click"));
        player.Play();
        change(player);
        return Peak(Listen(30));
    };
    const float full = peakWith(1, [](auto&) {});
    ASSERT_GT(full, 0.1f);
    // The two volumes multiply: 0.5 * 0.5 = 0.25 of the full peak.
    EXPECT_NEAR(peakWith(0.5f, [](auto& player) { player.SetVolume(0.5f); }) / full, 0.25f, 0.01f);
    EXPECT_NEAR(peakWith(0, [](auto& player) { player.SetIgnoreListenerVolume(true); }) / full, 1, 0.01f);
    // The one-shot starts in the same frame as the player's own click, so their samples add up to
    // twice the peak.
    EXPECT_NEAR(peakWith(1, [](auto& player) { player.PlayOneShot(player.GetSound()); }) / full, 2, 0.02f);
    EXPECT_EQ(peakWith(0, [](auto&) {}), 0);
    EXPECT_EQ(peakWith(1, [](auto& player) { player.SetMute(true); }), 0);
    EXPECT_EQ(peakWith(1, [](auto& player) { player.SetPitch(0); }), 0);
    EXPECT_EQ(peakWith(1, [](auto& player) { player.Stop(); }), 0);
    // Nothing gives the focus back, so this check has to be the last.
    EXPECT_EQ(peakWith(1, [&](auto&) { audio.SetFocus(false); }), 0);
}

TEST(Audio, AnAbandonedSoundRingsOutButALoopEnds) {
    Audio audio(AudioOutput::Loopback);
    // The loop goes first because it must leave silence; the other sound is still ringing at the
    // end of its round.
    for (bool loop : {true, false}) {
        {
            SoundPlayer player(audio.Find("lightning_loop"));
            player.SetLoop(loop);
            player.Play();
            Listen(5);
        }
        Listen(20);
        EXPECT_EQ(Peak(Listen(5)) == 0, loop);
    }
}

TEST(Audio, StreamsMusicSampleForSampleThroughAPauseAndRoundTheLoop) {
    Audio audio(AudioOutput::Loopback);
    SoundPlayer player(audio.Find("harbor_tune"));
    player.SetLoop(true);
    player.Play();
    std::vector<float> heard = Listen(100);
    player.Pause();
    EXPECT_EQ(Peak(Listen(20)), 0);
    player.Play();
    std::ranges::copy(Listen(3000), std::back_inserter(heard));

    Decoder decoder(player.GetSound().File().path);
    const std::vector<int16_t> file = decoder.Read(decoder.Frames());
    ASSERT_GT(heard.size(), file.size() / 2);
    // The paused frames are not in heard, so sample i matches the file only if the pause neither
    // dropped nor repeated one. The file has two channels, hence 2 * i, and the remainder leads
    // back to its start.
    for (size_t i = 0; i < heard.size(); ++i) ASSERT_NEAR(heard[i], file[2 * i % file.size()] / 32768.f, 0.001f) << i;
}

TEST(Audio, MusicGoesOnAfterAStallEmptiesItsBuffers) {
    Audio audio(AudioOutput::Loopback);
    SoundPlayer player(audio.Find("harbor_tune"));
    player.Play();
    Listen(10);
    // Rendering 200 frames without an Update uses up what was buffered, since nothing refills the
    // stream meanwhile.
    audio.Render(200 * kSamplesPerFrame);
    ASSERT_EQ(Peak(audio.Render(kSamplesPerFrame)), 0);
    EXPECT_GT(Peak(Listen(10)), 0.02f);
}

}  // namespace
}  // namespace engine
