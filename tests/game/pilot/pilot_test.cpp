#include "pilot/pilot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

/// Points the system's temporary folder at another for as long as it lives.
class TemporaryFolderAt {
public:
    explicit TemporaryFolderAt(const fs::path& folder) {
        if (const char* value = std::getenv("TMPDIR")) previous = value;
        fs::create_directories(folder);
        setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TemporaryFolderAt() { previous ? setenv("TMPDIR", previous->c_str(), 1) : unsetenv("TMPDIR"); }
    TemporaryFolderAt(const TemporaryFolderAt&) = delete;
    TemporaryFolderAt& operator=(const TemporaryFolderAt&) = delete;

private:
    std::optional<std::string> previous;
};

std::ptrdiff_t EntriesIn(const fs::path& folder) { return std::distance(fs::directory_iterator(folder), {}); }

TEST(PilotScratchFolder, IsMadeOnlyForAGameWithoutAFolderOfItsOwnAndGoesWithIt) {
    const TempFolder folder;
    const fs::path temporary = folder / "tmp";
    const TemporaryFolderAt redirected(temporary);

    // A test's child process ends without unwinding, so whatever its game made in the temporary folder stays there.
    EXPECT_EXIT(
        {
            const pilot::Pilot game({.dataFolder = folder / "data"});
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(EntriesIn(temporary), 0) << "a game with a folder of its own";

    {
        const pilot::Pilot game;
        EXPECT_EQ(EntriesIn(temporary), 1) << "a fresh game";
    }
    EXPECT_EQ(EntriesIn(temporary), 0) << "after the fresh game";
}

}  // namespace
