/*
 * Runs the store against real files in a temporary folder and judges it by what a later store
 * reads back or by the bytes left on disk. The fixture's helpers open a store for a single
 * statement, so one call stands for one run of the game. Between such runs some tests disturb the
 * files: they flip bits, cut the file short, replace the key or kill a forked writer at a random
 * moment. Two stores may not hold one folder at once, so a block or statement ends the first
 * before the next opens.
 */
#include "platform/store/key_value_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "platform/files/files.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class KeyValueStoreTest : public testing::Test {
protected:
    // The temporary store dies at the semicolon, and that alone has to save the value: nothing
    // here calls Commit.
    void RunOnce(int coins) { KeyValueStore(folder.Path()).SetInt("coins", coins); }
    // The fallback of -1 tells a missing value from a saved zero.
    int SavedCoins() { return KeyValueStore(folder.Path()).GetInt("coins", -1); }
    std::string Bytes(const char* file) { return ReadFile(folder / file).value_or("no such file"); }

    TempFolder folder;
};

TEST_F(KeyValueStoreTest, KeepsEveryTypeBetweenRuns) {
    // The length is explicit because the text holds a zero byte, where a plain C string would end.
    // The ü takes two bytes in UTF-8, which makes five.
    const std::string text("ü\0'\"", 5);
    {
        KeyValueStore store(folder.Path());
        store.SetInt("int", -2147483647);
        store.SetBool("bool", true);
        store.SetFloat("float", 0.1f);
        store.SetText("text", text);
        store.SetText("empty", "");
        store.SetInt("deleted", 1);
        ASSERT_TRUE(store.Commit());
        // Deleted after the commit, so the key is already on disk and its removal is left for the
        // store's end to save.
        store.Delete("deleted");
    }
    {
        KeyValueStore store(folder.Path());
        EXPECT_EQ(store.GetInt("int"), -2147483647);
        EXPECT_TRUE(store.GetBool("bool"));
        EXPECT_EQ(store.GetFloat("float"), 0.1f);
        EXPECT_EQ(store.GetText("text"), text);
        EXPECT_EQ(store.GetText("empty", "absent"), "");
        EXPECT_FALSE(store.Has("deleted"));
        store.DeleteAll();
    }
    EXPECT_FALSE(KeyValueStore(folder.Path()).Has("int"));
}

TEST_F(KeyValueStoreTest, AValueOfAnotherTypeIsSetAsideWithoutOverwritingAnEarlierOne) {
    KeyValueStore store(folder.Path());
    // The first mismatch moves the text to damaged/coins/1. The second finds that name taken and
    // goes to 2.
    for (const char* text : {"first", "second"}) {
        store.SetText("coins", text);
        EXPECT_EQ(store.GetInt("coins", 7), 7);
    }
    EXPECT_FALSE(store.Has("coins"));
    EXPECT_EQ(store.GetText("damaged/coins/1"), "first");
    EXPECT_EQ(store.GetText("damaged/coins/2"), "second");
}

TEST_F(KeyValueStoreTest, CommitLeavesTheFileAloneWhenNothingChanged) {
    RunOnce(5);
    const std::string before = Bytes("save.db");
    RunOnce(5);
    EXPECT_TRUE(Bytes("save.db") == before);
}

// With at least 2000 bytes under each key, a frame rewrites 24,000 bytes or more.
constexpr int kKeysPerFrame = 12;

/// Large enough that a frame spans many pages of the file.
std::string Payload(int frame) { return std::string(2000 + frame % 7 * 300, 'x') + "payload" + std::to_string(frame); }

/// Reports each committed frame on `pipe`.
[[noreturn]] void WriteFramesForever(const fs::path& folder, int pipe) {
    KeyValueStore store(folder);
    // Goes on from the saved frame, so numbers rise across rounds and neighbouring frames differ
    // in length as well as in text.
    for (int frame = store.GetInt("frame") + 1;; ++frame) {
        store.SetInt("frame", frame);
        for (int key = 0; key < kKeysPerFrame; ++key) store.SetText("secret" + std::to_string(key), Payload(frame));
        // Reported after the commit, so a number in the pipe is a frame that must survive. _exit
        // skips the destructors and exit handlers that the fork copied from the test process.
        if (!store.Commit() || write(pipe, &frame, sizeof frame) != sizeof frame) _exit(1);
    }
}

/// Kills a writer after `delay`, counted from its first commit or from its start. Gives the last frame it reported.
int KillWriter(const fs::path& folder, bool awaitFirstCommit, std::chrono::microseconds delay) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const pid_t writer = fork();
    if (writer < 0) throw std::runtime_error("no process");
    if (writer == 0) WriteFramesForever(folder, ends[1]);
    // The parent's copy of the writing end has to go, or the last loop below would wait forever
    // for the end of the pipe.
    close(ends[1]);

    int frame = 0;
    // At the end of the pipe, read gives 0 and leaves `frame` as the last report set it.
    const auto readReport = [&] { return read(ends[0], &frame, sizeof frame) == sizeof frame; };
    if (awaitFirstCommit) readReport();
    std::this_thread::sleep_for(delay);
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    // A writer that left through _exit(1) was not ended by a signal, and fails here.
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer gave up";
    while (readReport()) continue;
    close(ends[0]);
    return frame;
}

TEST_F(KeyValueStoreTest, AKilledWriterLeavesWholeFramesAndNothingReadable) {
    // Makes the files first, so that round 0 also opens an existing save.
    RunOnce(0);
    int saved = 0;
    for (int round = 0; round < 150; ++round) {
        const std::chrono::microseconds delay(engine::Random().Range(0, 4000));
        // A writer killed before its first commit reports 0, yet the frames of earlier rounds
        // still count. Rounds 0, 3, 6 and so on don't wait for that commit, so the kill can also
        // strike while the store opens.
        const int committed = std::max(saved, KillWriter(folder.Path(), round % 3 != 0, delay));

        // Before the store is opened again, while the journal of an unfinished frame is still there.
        for (const fs::path& file : fs::directory_iterator(folder.Path()))
            for (const char* word : {"secret", "payload", "xxxxxxxx", "frame", "SQLite"})
                ASSERT_EQ(ReadFile(file)->find(word), std::string::npos) << word << " in " << file;

        KeyValueStore store(folder.Path());
        saved = store.GetInt("frame");
        // May be greater: the kill can fall between a commit and its report.
        ASSERT_GE(saved, committed) << "round " << round;
        for (int key = 0; key < kKeysPerFrame; ++key)
            ASSERT_TRUE(store.GetText("secret" + std::to_string(key)) == (saved ? Payload(saved) : "")) << round;
    }
    EXPECT_FALSE(fs::exists(folder / "save.db.damaged-1"));
    EXPECT_EQ(fs::status(folder / "save.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(KeyValueStoreTest, ADamagedFileIsKeptAndTheLastGoodCopyTakesItsPlace) {
    // One bit near the start, one near the end, half the file, and nothing at all.
    void (*const damages[])(std::string&) = {
        [](std::string& bytes) { bytes[40] ^= 1; },
        [](std::string& bytes) { bytes[bytes.size() - 200] ^= 1; },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes.clear(); },
    };
    int round = 0;
    for (auto damage : damages) {
        RunOnce(++round);
        // The second run starts from a sound file and keeps it as the last good copy. In round 2
        // the file holds 100 when it is damaged, and 2 comes back.
        RunOnce(100);
        std::string bytes = Bytes("save.db");
        damage(bytes);
        ASSERT_TRUE(ReplaceFile(folder / "save.db", bytes));

        EXPECT_EQ(SavedCoins(), round);
        EXPECT_TRUE(Bytes(fmt::format("save.db.damaged-{}", round).c_str()) == bytes) << round;
    }
}

TEST_F(KeyValueStoreTest, ADamagedFileGivesWayToWhatWasLastKeptAsTheGoodCopy) {
    constexpr size_t kPage = 1024;  // bytes, as the saved game has them
    {
        KeyValueStore store(folder.Path());
        store.SetText("large", std::string(4 * kPage, 'x'));
        store.SetInt("coins", 1);
        ASSERT_TRUE(store.CommitAsLastGood());
        store.SetInt("coins", 2);
        ASSERT_TRUE(store.Commit());
    }
    std::string bytes = Bytes("save.db");
    ASSERT_GT(bytes.size(), 3 * kPage);
    // Overwrites bytes 1024 to 3071, the second and third pages, and leaves the first as it was.
    // The size check above keeps the range inside the file.
    bytes.replace(kPage, 2 * kPage, 2 * kPage, '\x55');
    ASSERT_TRUE(ReplaceFile(folder / "save.db", bytes));
    EXPECT_EQ(SavedCoins(), 1) << "rather than the copy from the start, which has none";
    EXPECT_FALSE(fs::exists(folder / "save.last-good.db.draft"));
}

TEST_F(KeyValueStoreTest, WithoutItsKeyTheGameStartsAfreshAndKeepsBothFiles) {
    RunOnce(1);
    // The second run is needed for a last good copy to exist beside the save.
    RunOnce(2);
    const std::string database = Bytes("save.db"), lastGood = Bytes("save.last-good.db");
    ASSERT_TRUE(ReplaceFile(folder / "save.key", "torn"));

    EXPECT_EQ(SavedCoins(), -1);
    RunOnce(3);
    EXPECT_EQ(SavedCoins(), 3);
    EXPECT_EQ(Bytes("save.key.damaged-1"), "torn");
    EXPECT_TRUE(Bytes("save.db.damaged-1") == database);
    EXPECT_TRUE(Bytes("save.db.damaged-2") == lastGood);
}

TEST_F(KeyValueStoreTest, AFailedWriteIsTriedAgain) {
    {
        KeyValueStore store(folder.Path());
        store.SetInt("coins", 9);
        store.SetText("large", std::string(100'000, 'x'));

        rlimit usual;
        getrlimit(RLIMIT_FSIZE, &usual);
        // Lowers just the soft limit. The hard one stays, so the process may raise the soft one
        // again afterwards.
        const rlimit fullDisk{20'000, usual.rlim_max};
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that Commit can return.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &fullDisk);
        const bool committed = store.Commit();
        setrlimit(RLIMIT_FSIZE, &usual);

        EXPECT_FALSE(committed);
        // Nothing is set again in between, so the failed commit must have kept its changes
        // pending.
        EXPECT_TRUE(store.Commit());
    }
    EXPECT_EQ(SavedCoins(), 9);
}

TEST_F(KeyValueStoreTest, ASecondGameOnTheSameFolderIsRefused) {
    KeyValueStore first(folder.Path());
    EXPECT_THROW(KeyValueStore{folder.Path()}, engine::FatalError);
}

}  // namespace
}  // namespace platform
