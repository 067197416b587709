/*
 * Loads settings from JSON files, one sound and one damaged, and checks what can be looked up and
 * what is logged.
 */
#include "platform/settings/settings.h"

#include <gmock/gmock.h>

#include "platform/files/files.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

TEST(Settings, ReadsAFlatObject) {
    const TempFolder folder;
    ASSERT_TRUE(ReplaceFile(folder / "settings.json", R"({"servUrl": "https://a", "port": 25, "empty": ""})"));
    const Settings settings = Settings::Load(folder / "settings.json");

    EXPECT_EQ(settings.Get("servUrl"), "https://a");
    // A number is handed out as text.
    EXPECT_EQ(settings.Get("port"), "25");
    EXPECT_EQ(settings.Get("absent", "fallback"), "fallback");
    // An empty value counts as not set.
    EXPECT_FALSE(settings.Has("empty"));
}

TEST(Settings, ADamagedFileIsReportedWithoutQuotingIt) {
    const TempFolder folder;
    // The text breaks off inside the value, which stands for a secret that an error message must
    // not repeat.
    ASSERT_TRUE(ReplaceFile(folder / "settings.json", R"({"accessKey": "hush)"));

    testing::internal::CaptureStderr();
    EXPECT_FALSE(Settings::Load(folder / "settings.json").Has("accessKey"));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, testing::HasSubstr("settings.json"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("hush")));
}

}  // namespace
}  // namespace platform
