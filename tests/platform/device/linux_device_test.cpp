/*
 * Checks that the device id depends on the product's name but not on the second argument, and that
 * locales yield languages.
 */
#include "platform/device/linux_device.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

TEST(LinuxDevice, TheIdIsSteadyAndPeculiarToTheProduct) {
    const std::string id = LinuxDevice("Saltwhisker", "1").UniqueId();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(LinuxDevice("Saltwhisker", "2").UniqueId(), id);
    EXPECT_NE(LinuxDevice("Another game", "1").UniqueId(), id);
}

TEST(LinuxDevice, ReadsTheLanguageFromALocale) {
    // Region, encoding and variant are dropped, except that zh_TW selects zh-CHT; C and POSIX name
    // no language and give "en".
    const struct {
        const char *locale, *language;
    } cases[] = {
        {"pt_BR.UTF-8", "pt"}, {"de", "de"},     {"fr:en", "fr"},   {"be@latin", "be"}, {"zh_TW.UTF-8", "zh-CHT"},
        {"zh_CN", "zh-CHS"},   {"zh", "zh-CHS"}, {"C.UTF-8", "en"}, {"POSIX", "en"}};
    for (auto [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace platform
