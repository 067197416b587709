/*
 * Checks how a hunt's patterns are drawn, counted and shown. The fixture registers small patterns
 * of known size, so the number of pigs in a draw follows from its names. Some tests call
 * DrawPatterns and CountPigs directly; others go through the menu script, which reads the league
 * and the unlocked patterns and leaves its result in LocalData.
 */
#include "game/modes/hunt_draw.h"

#include "game/game_test.h"
#include "game/modes/quick_fight_menu_script.h"
#include "game/shell/pools_manager.h"
#include "game/state/local_data.h"
#include "game/state/pig_hunt_data.h"

namespace game {
namespace {

using Names = std::vector<std::string>;

class HuntDrawTest : public GameTest {
protected:
    HuntDrawTest() {
        Play("include adventurer");
        AddPattern("lone", "Crow");
        AddPattern("pair", "Shark Crow");
        AddPattern("trio", "Gull Gull Shark");
    }

    static void AddPattern(const std::string& name, const std::string& kinds) {
        // Makes one pig for each word in kinds. The template must be registered before it is
        // looked up by name for its pool.
        AddTemplates("<template name='" + name + "'><PigPatternScript speed='1'><repeat kind='" + kinds +
                     "'><pig kind='{kind}' at='0 -0.5'/></repeat></PigPatternScript></template>");
        PoolsManager::CreatePool(engine::Template(name));
    }
    static Names NewDraw() {
        // Emptied first, so that what is returned comes from this draw.
        LocalData::QuickFightPatterns = Names();
        QuickFightMenuScript::GenerateNextQuickFightPatterns();
        return LocalData::QuickFightPatterns.Get();
    }
};

TEST_F(HuntDrawTest, StopsAtTheTargetAndUsesEveryPatternBeforeRepeatingOne) {
    EXPECT_EQ(DrawPatterns({"trio"}, 6).size(), 2);
    // Two trios make 6 pigs, one short of 7, so a third is drawn and the target is overshot.
    EXPECT_EQ(DrawPatterns({"trio"}, 7).size(), 3);
    for (int round = 0; round < 10; ++round) {
        const Names draw = DrawPatterns({"lone", "pair", "trio"}, 12);
        // The three patterns hold 1 + 2 + 3 = 6 pigs, so 12 takes exactly two full passes in
        // whatever order they come.
        ASSERT_EQ(draw.size(), 6);
        EXPECT_EQ(std::set(draw.begin(), draw.begin() + 3).size(), 3);
        EXPECT_EQ(std::set(draw.begin() + 3, draw.end()).size(), 3);
    }
}

TEST_F(HuntDrawTest, PassesOverWhatIsNoPatternAndAlwaysEnds) {
    EXPECT_EQ(DrawPatterns({"", "forgotten", "Crow", "pair"}, 5), (Names{"pair", "pair", "pair"}));
    EXPECT_EQ(DrawPatterns({"", "forgotten"}, 5), Names());
    EXPECT_EQ(DrawPatterns({}, 5), Names());
    // Two pairs and a trio hold 2 + 1 sharks; the kinds come with the highest count first.
    EXPECT_EQ(CountPigs({"pair", "", "forgotten", "trio", "pair"}),
              (std::vector<PigCount>{{"Shark", 3}, {"Crow", 2}, {"Gull", 2}}));
}

TEST_F(HuntDrawTest, TheSizeGoesByLeagueAndItsColumnNeverRepeats) {
    PigHuntData::LoadAvailablePatterns();
    // With one pig to a pattern, the length of the draw equals its number of pigs.
    PigHuntData::UnlockedPatterns = {"lone"};
    const struct {
        int league;
        size_t sizes[6];
    } cases[] = {{5, {15, 15, 10, 10, 10, 5}}, {6, {25, 25, 17, 17, 17, 8}}, {16, {38, 38, 25, 25, 25, 13}}};
    for (const auto& [league, sizes] : cases) {
        LocalData::AvatarLvl = league;
        for (int round = 0; round < 15; ++round) {
            const int last = LocalData::QuickFightPigCountIdx;
            const size_t size = NewDraw().size();
            // Compares columns, not sizes: columns 0 and 1 both give 15 in league 5, so equal
            // sizes may follow each other.
            EXPECT_NE(LocalData::QuickFightPigCountIdx.Get(), last);
            EXPECT_EQ(size, sizes[LocalData::QuickFightPigCountIdx]) << "league " << league;
        }
    }
    LocalData::QuickfightTutrComplete = false;
    EXPECT_EQ(NewDraw(), (Names{"tutorial_pattern1", "tutorial_pattern2"}));
}

TEST_F(HuntDrawTest, TheCollageShowsTheFirstNineKinds) {
    // Twelve pigs of eleven kinds. The second Crow takes no slot of its own, and the last two
    // kinds find no room.
    AddPattern("armada", "Crow Gull Shark Crow Lobster Rammer Doctor Bomber Octopus Marlin Airship Dynamic");
    LocalData::QuickFightPatterns = Names{"armada"};
    Play("tap Adventure\nuntil menu adventure_map\ntap PigHunt\nuntil menu fight_start");

    Names shown;
    for (const engine::Object* slot : Named("Poster/Kinds9").Children()) shown.push_back(slot->Child(0).name);
    EXPECT_EQ(shown, (Names{"Crow", "Gull", "Shark", "Lobster", "Rammer", "Doctor", "Bomber", "Octopus", "Marlin"}));
}

}  // namespace
}  // namespace game
