/*
 * Feeds the script player lines with impossible times or places and checks that they are refused
 * with an error naming the line, instead of being waited for or touched.
 */
#include "pilot/script.h"

#include <gmock/gmock.h>

#include "../game_test.h"

namespace {

using PilotScript = GameTest;

TEST_F(PilotScript, ATimeOrPlaceThatCouldNeverBeReachedFailsAtOnce) {
    const struct {
        const char *line, *message;
    } cases[] = {
        {"wait -1", "'-1' is not a number of seconds from 0 to 86400"},
        {"wait 1e30", "'1e30' is not a number of seconds from 0 to 86400"},
        {"wait inf", "'inf' is not a number"},
        {"skip nan", "'nan' is not a number"},
        {"until scene Nowhere 1e30", "'1e30' is not a number of seconds"},
        {"tap inf 3", "'inf' is not a number"},
        {"tap 1281 3", "1281 3 is off the screen"},
        {"drag 10 10 10 -1", "10 -1 is off the screen"},
    };
    for (const auto& [line, message] : cases) {
        try {
            Play(line);
            ADD_FAILURE() << line << " was played";
        } catch (const std::runtime_error& error) {
            // The full text for the first case starts with "script:1: wait -1: ". Only a part has
            // to match, so a case may leave out the end of its message, as the "until" line does.
            EXPECT_THAT(error.what(), testing::HasSubstr(fmt::format("script:1: {}: {}", line, message)));
        }
    }
}

}  // namespace
