/*
 * Checks the text of time spans against a table of seconds and forms.
 */
#include "game/shell/time_texts.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(FormatTimeSpan, ShowsTheUnitsThatItsFormAsksFor) {
    using enum TimeForm;
    // Negative time shows as zero, Length drops empty minutes, and whole days are left out: 90,000
    // s is 25 hours and reads "1h 00m".
    const struct {
        int seconds;
        TimeForm form;
        const char* text;
    } cases[] = {{-3, Countdown, "00s"},      {65, Countdown, "01m 05s"},        {3599, Countdown, "59m 59s"},
                 {3600, Countdown, "1h 00m"}, {7507, WithSeconds, "2h 05m 07s"}, {7200, Length, "2h"},
                 {9000, Length, "2h 30m"},    {90'000, Countdown, "1h 00m"}};
    for (auto [seconds, form, text] : cases) EXPECT_EQ(FormatTimeSpan(seconds, form), text) << seconds;
}

}  // namespace
}  // namespace game
