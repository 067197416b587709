/*
 * Appends through a new RecordFile each time, so the cap must hold by what is on disk.
 */
#include "platform/reporting/record_file.h"

#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

TEST(RecordFile, KeepsToItsCapAcrossRuns) {
    const TempFolder folder;
    for (const char* line : {"one", "two", "three", "four", "five"}) RecordFile(folder / "records", 11).Append(line);

    // "three" and "four" with their line ends take 6 + 5 = 11 bytes, just the cap, so "five"
    // starts a new file.
    EXPECT_EQ(ReadFile(folder / "records.old"), "three\nfour\n");
    EXPECT_EQ(ReadFile(folder / "records"), "five\n");
}

}  // namespace
}  // namespace platform
