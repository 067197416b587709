#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/scenes.h"
#include "game/state/local_data.h"
#include "pilot/pilot.h"
#include "pilot/screen.h"
#include "pilot/script.h"
#include "platform/files/files.h"

namespace game {
namespace {

struct Voyage {
    std::string script;
    uint64_t seed = 1;
    /// Draws now and then, and starts from a heap full of holes, so that objects lie at other addresses.
    bool disturbed = false;
};

/// Changes with the name, the order or the place of any active object.
size_t HashOfTheScenes() {
    size_t hash = 0;
    for (const engine::Object* object : engine::Scenes::Get().FindAll([](auto&) { return true; }))
        for (size_t part : {std::hash<std::string>()(object->name), std::hash<float>()(object->Position().x),
                            std::hash<float>()(object->Position().y)})
            hash = hash * 31 + part;
    return hash;
}

/// A line for each frame, then the screen and the saved state.
std::string Record(const Voyage& voyage, const std::filesystem::path& dataFolder) {
    std::vector<std::string> clutter;
    for (size_t i = 0; voyage.disturbed && i < 20000; ++i) clutter.emplace_back(i * 37 % 700, ' ');
    std::erase_if(clutter, [](const std::string& block) { return block.size() % 3 != 0; });

    pilot::Pilot pilot({.dataFolder = dataFolder, .seed = voyage.seed});
    struct : engine::Tracked {
        std::string text;
    } record;
    pilot.stepped.Subscribe(record, [&](double) {
        record.text += fmt::format("frame {}: {:x}\n", engine::Time::Frame(), HashOfTheScenes());
        if (voyage.disturbed && engine::Time::Frame() % 100 == 0) pilot.DrawCalls();
    });
    pilot::RunScript(pilot, voyage.script, "script");
    return record.text + pilot::DescribeScreen() + '\n' + LocalData::GetSerealizedSaves();
}

/// Game state is static, so each run needs a process of its own. Its game keeps to the folder made here, which is
/// cleaned up even if the child dies.
std::string RecordApart(const Voyage& voyage) {
    const platform::TempFolder folder;
    const pid_t child = fork();
    if (child == 0) {
        EXPECT_TRUE(engine::Guarded(
            [&] { EXPECT_TRUE(platform::ReplaceFile(folder / "record", Record(voyage, folder / "data"))); }));
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure());
    }
    int status = 1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
    return platform::ReadFile(folder / "record").value_or("");
}

std::string FirstDifference(const std::string& one, const std::string& other) {
    const size_t at = std::ranges::mismatch(one, other).in1 - one.begin();
    return one == other ? "" : "from " + one.substr(one.rfind('\n', at) + 1, 200);
}

class Replay : public testing::TestWithParam<const char*> {};

TEST_P(Replay, TheSameSeedAndInputGiveTheSameFight) {
    const std::string script = std::string("include veteran\nset auto bool true\n") +
                               "ship boat 4 sniper harpoon torpedo piggenerator-mk1\n" + GetParam();
    const std::string first = RecordApart({script});
    EXPECT_EQ(FirstDifference(first, RecordApart({script, 1, true})), "");
    EXPECT_NE(FirstDifference(first, RecordApart({script, 2})), "") << "the seed should matter";
}

constexpr const char* kFights[] = {"Hunt", "Duel", "HuntWithALesson"};

// The lesson on automatic fire slows the hunt to a stop and speeds it up again, so the physics step changes on the way.
INSTANTIATE_TEST_SUITE_P(
    Fights, Replay,
    testing::Values("fight hunt\nwait 2\nfire 20\nuntil menu win 180\ntake rewards",
                    "fight league\nwait 5\nfire 12\nuntil menu rewards 120\ntake rewards",
                    "set auto_tutor_complete bool false\nfight hunt\nuntil menu autofight_tip\n"
                    "tap hand\nwait 1.5\ntap AutoFight\nfire 20\nuntil menu win 180\ntake rewards"),
    [](const auto& info) { return kFights[info.index]; });

}  // namespace
}  // namespace game
