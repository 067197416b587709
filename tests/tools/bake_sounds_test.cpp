/*
 * Runs the real sound baker as a shell command on short recipes. One test compares the start of
 * its complaint with the expected file, line and reason; the other compares the bytes of two
 * bakes.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "support/temp_folder.h"

namespace {

class BakeSounds : public testing::Test {
protected:
    /// Gives the baker's complaint, or nothing if it succeeded.
    std::string Bake(const std::string& recipe) {
        std::ofstream(folder / "test.sounds") << recipe;
        const std::string command = fmt::format("cd '{}' && '{}' '{}' out test.sounds 2>errors", folder.Path().string(),
                                                SOUND_BAKER, SOUND_FONT);
        return std::system(command.c_str()) == 0 ? "" : Read("errors");
    }

    std::string Read(const std::string& name) const {
        std::ostringstream content;
        content << std::ifstream(folder / name).rdbuf();
        return content.str();
    }

    TempFolder folder;
};

TEST_F(BakeSounds, NamesTheFileAndLineOfAFault) {
    std::ofstream(folder / "test.abc") << "X:1\nM:4/4\nL:1/4\nK:C\nCDEF |\nCDE | CDEF |\n";
    const struct {
        std::string layer, complaint;
    } cases[] = {
        {"sine 1 wobble 3", "test.sounds:3: unknown option 'wobble'"},
        {"sine 1 hz 300>loud", "test.sounds:3: 'loud' is not a number"},
        {"sine 1 gain", "test.sounds:3: the line ends too soon"},
        {"use ping", "test.sounds:3: 'ping' is not defined above"},
        {"sound ping -20", "test.sounds:3: 'ping' is defined twice"},
        {"sound empty -20", "test.sounds:3: this makes no sound"},
        {"sox nonsense", "test.sounds:3: sox failed"},
        {"notes harp \"C ? D\"", "test.sounds:3: Unrecognized character"},
        {"score", "test.abc:6: "},
    };
    for (const auto& [layer, complaint] : cases)
        EXPECT_THAT(Bake("sound ping -20\n  sine 0.1  # a comment\n  " + layer), testing::StartsWith(complaint));
}

TEST_F(BakeSounds, MakesTheSameFileEveryTime) {
    const std::string recipe = "sound a -20\n noise 0.1 repeat 3 every 0.1 scatter 4\n notes harp CEG\n sox reverb\n";
    ASSERT_EQ(Bake(recipe), "");
    const std::string first = Read("out/a.flac");
    // Read gives empty text for a missing file, and two of those would compare equal below.
    ASSERT_GT(first.size(), 1000u);
    // Another sound with noise now comes first, so the scatter and noise of `a` may not depend on
    // what was baked before it.
    ASSERT_EQ(Bake("sound another -20\n noise 0.1\n" + recipe), "");
    EXPECT_TRUE(Read("out/a.flac") == first);
}

}  // namespace
