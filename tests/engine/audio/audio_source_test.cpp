/*
 * Checks that a source set to play on enable follows its object on and off, and that a wrong sound
 * name is reported with its place in the markup.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>

#include "engine/engine_test.h"
#include "support/expected_errors.h"

namespace engine {
namespace {

using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, PlaysWhileItsObjectIsOn) {
    AddScene(R"(<AudioSource name="Wheel" sound="wheel_ticks" loop="true" playOnEnable="true"/>)");
    const AudioSource& source = *Named("Wheel").Get<AudioSource>();
    // The sound loops, so it cannot run out within the second played.
    for (bool active : {true, false, true}) {
        Named("Wheel").SetActive(active);
        Play(1);
        EXPECT_EQ(source.IsPlaying(), active);
    }
}

TEST_F(AudioSourceTest, AnUnknownSoundNamesItsFileAndLine) {
    ExpectedErrors errors;
    AddScene("\n<AudioSource name='Horn' sound='kazoo'/>");
    EXPECT_THAT(errors.messages, testing::ElementsAre("test.xml:2: sound=\"kazoo\": there is no such sound"));
}

}  // namespace
}  // namespace engine
