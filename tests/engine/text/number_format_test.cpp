/*
 * Formats numbers for a range of languages and compares the text, covering the decimal mark, the
 * number of decimals and the lack of grouping.
 */
#include "engine/text/number_format.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DecimalText, WritesTheLanguagesDecimalMarkAndNoGrouping) {
    // The exact halves 0.25 and 0.125 round to the even digit, 0.2 and 0,12. 999.95 carries over
    // into 1000,0, and an unknown language gets a point.
    const struct {
        const char* language;
        double value;
        int decimals;
        const char* text;
    } cases[] = {{"en", 12.345, 1, "12.3"},   {"de", 12.345, 1, "12,3"},   {"ru", 1500, 1, "1500,0"},
                 {"fr", -2.5, 1, "-2,5"},     {"it", 0.05, 2, "0,05"},     {"pt", 5.99, 2, "5,99"},
                 {"es", 999.95, 1, "1000,0"}, {"zh-CHT", 7.25, 2, "7.25"}, {"zh-CHS", 1234.5, 1, "1234.5"},
                 {"ko", 0.25, 1, "0.2"},      {"ja", 250, 0, "250"},       {"de", 250, 0, "250"},
                 {"es", 0.125, 2, "0,12"},    {"xx", 3.5, 1, "3.5"}};
    for (const auto& [language, value, decimals, text] : cases)
        EXPECT_EQ(DecimalText(value, decimals, language), text) << language << " " << value;
}

}  // namespace
}  // namespace engine
