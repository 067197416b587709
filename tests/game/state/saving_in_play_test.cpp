/*
 * Checks saving in a running game, once through script lines and once through the files on disk.
 * The scripts fill the store before a scene starts and compare saved values afterwards. The disk
 * test copies the data folder at chosen moments, and reading the copies later tells when a change
 * was written.
 */
#include <filesystem>

#include "game/game_test.h"
#include "game/state/local_data.h"
#include "platform/store/key_value_store.h"

namespace game {
namespace {

class SavingInPlayTest : public GameTest {};

TEST_F(SavingInPlayTest, AScriptPreparesAndChecksTheSavedState) {
    // In turn: a fraction for an int, a word other than true or false, an unknown type, and a
    // missing value.
    for (const char* line : {"set a int 1.5", "set a bool yes", "set a number 1", "set a float"})
        EXPECT_THROW(Play(line), std::runtime_error) << line;
    // The text value runs to the end of the line, blanks included. "absent" stands for a key that
    // was never written.
    Play(R"(set money float 250
            set nickname text Old Tom
            set auto bool true
            set prestige int 2
            scene Islet
            expect saved money 250.0
            expect saved nickname Old Tom
            expect saved auto true
            expect saved mana absent)");
    EXPECT_EQ(LocalData::Coins, 250);
    EXPECT_EQ(LocalData::Prestige, 2);
    // A missing key does not pass for 0. The last line has the form accepted above, but it now
    // comes after the scene has started.
    for (const char* line :
         {"expect saved money 251", "expect saved prestige 3", "expect saved mana 0", "set mana int 1"})
        EXPECT_THROW(Play(line), std::runtime_error) << line;
}

TEST(SavedGameOnDisk, FollowsEachFrameAndEachLossOfFocus) {
    const platform::TempFolder folder;
    {
        pilot::Pilot pilot({.dataFolder = folder / "live"});
        pilot.Start("Islet");
        LocalData::Mana = 1;
        // The live folder keeps changing, so its state at this moment is frozen in a copy.
        std::filesystem::copy(folder / "live", folder / "mid-frame");
        pilot.Step();
        std::filesystem::copy(folder / "live", folder / "stepped");
        LocalData::Mana = 2;
        pilot.Skip(1);  // leaves and comes back without a frame between
        std::filesystem::copy(folder / "live", folder / "away");
    }
    // The first change waits for the end of its frame, so the copy made before the step reads 0.
    // Losing focus saves at once, with no frame needed.
    for (auto [copy, mana] : {std::pair{"mid-frame", 0}, {"stepped", 1}, {"away", 2}})
        EXPECT_EQ(platform::KeyValueStore(folder / copy).GetInt("mana"), mana) << copy;
}

}  // namespace
}  // namespace game
