/*
 * Plays a whole early career once and then compares the analytics the game wrote to disk with the
 * expected tutorial funnel. The constructor does all the playing, so the test body only reads.
 * Counts turns the JSON lines into two tallies, one for progression paths and one for custom
 * steps, and the test looks up both names of a step in them.
 */
#include "game/online/tutorial_report.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <utility>

#include "game/online/online_test.h"
#include "pilot/campaign/career.h"

namespace game {
namespace {

using Json = nlohmann::json;

/// A newcomer who plays by touch into the second league has gone through every tutorial of the chain.
class TutorialFunnel : protected WithDataFolder, public GameTest {
protected:
    // WithDataFolder is listed before GameTest among the bases, so dataFolder exists by the time
    // the game is started on it. With the order swapped, GameTest would be given a folder not yet
    // constructed.
    TutorialFunnel() : GameTest({.dataFolder = dataFolder}) { pilot::Career(pilot, {.league = 2}).Play(); }

    /// How often each progression path and each custom "Tutorials" step was sent.
    std::pair<std::map<std::string, int>, std::map<std::string, int>> Counts() const {
        std::map<std::string, int> paths, steps;
        // The game is still alive while this is read, so the test relies on records reaching the
        // file as they are sent and not when the game closes.
        std::ifstream file(dataFolder / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            const Json record = Json::parse(line);
            const std::string service = record["service"], name = record["name"];
            if (service == "progression" && record["operation"] == "design") ++paths[name];
            // One record may carry several parameters, and each becomes a key of its own: a
            // parameter "PigHunt" with the value "PigHuntStart" counts as "PigHunt/PigHuntStart".
            if (service == "custom" && name == "Tutorials")
                for (const auto& [tutorial, step] : record["parameters"].items())
                    ++steps[tutorial + "/" + step.get<std::string>()];
        }
        return {paths, steps};
    }
};

// The funnel is read step by step, so a step that goes missing, comes twice or is renamed breaks it.
TEST_F(TutorialFunnel, EachStepIsReportedOnceUnderItsName) {
    // The two names of a step follow no common rule, so both are spelled out in full. A null step
    // means that only the progression path is looked up.
    const struct {
        const char *path, *step;
    } funnel[] = {
        {"Quick_Fight_Tutor:QuickFightTutorStart", "PigHunt/PigHuntStart"},
        {"Quick_Fight_Tutor:QuickFightTutorStartBtnPressed", "PigHunt/PigHuntStartBtnPressed"},
        {"Quick_Fight_Tutor:QuickFightTutorLevelComplete", "PigHunt/PigHuntLevelComplete"},
        {"Quick_Fight_Tutor:QuickFightTutorOpenQuickFightScreen", nullptr},
        {"Cap_Shoot_Tutor:CapShootTutorStart", "CapShoot/CapShootStart"},
        {"Cap_Shoot_Tutor:CapShootTutorComplete", "CapShoot/CapShootComplete"},
        {"Nick_Input:NickInputStart", "NickInput/NickInputStart"},
        {"Nick_Input:NickInputComplete", "NickInput/NickInputComplete"},
        {"Open_Lootbox_Tutor:LootboxTutorStart", "LootboxOpen/LootboxOpenStart"},
        {"Open_Lootbox_Tutor:LootboxTutorPreview", "LootboxOpen/LootboxOpenPreview"},
        {"Open_Lootbox_Tutor:LootboxTutorOpening", "LootboxOpen/LootboxOpenOpening"},
        {"Open_Lootbox_Tutor:LootboxTutorSpeedup", "LootboxOpen/LootboxOpenSpeedup"},
        {"Open_Lootbox_Tutor:LootboxTutorComplete", "LootboxOpen/LootboxOpenComplete"},
        {"Install_Cat_Tutor:InstallCatTutorStart", "ItemInstall/InstallCatStart"},
        {"Install_Cat_Tutor:InstallCatTutorOpenShipyard", "ItemInstall/InstallCatOpenShipyard"},
        {"Install_Cat_Tutor:InstallCatTutorComplete", "ItemInstall/InstallCatComplete"},
        {"League_Fight_Tutor:LeagueTutorStart", "Regatta/RegattaTutorStart"},
        {"League_Fight_Tutor:LeagueTutorOpenLeagueTable", "Regatta/RegattaScreenOpen"},
        {"League_Fight_Tutor:LeagueTutorComplete", "Regatta/RegattaTutorComplete"},
        {"Pension:PensionTutorialStart", "Pension/PensionStart"},
        {"Pension:PensionTutorialStoreOpened", "Pension/PensionStoreOpened"},
        {"Pension:PensionTutorialComplete", "Pension/PensionComplete"},
        {"Fuse:FuseHullTutorStart", "ItemFuse/FuseHullStart"},
        {"Fuse:FuseHullTutorialSelect", "ItemFuse/FuseHullSelect"},
        {"Fuse:FuseHullTutorialComplete", "ItemFuse/FuseHullComplete"},
        {"Fuse:FuseCatTutorStart", "ItemFuse/FuseCatStart"},
        {"Fuse:FuseCatTutorialSelect", "ItemFuse/FuseCatSelect"},
        {"Fuse:FuseCatTutorialComplete", "ItemFuse/FuseCatComplete"},
    };
    // The maps are not const because operator[] is used below: it adds a missing name with a count
    // of 0, so a lost step fails as 0 against 1 and a doubled one as 2 against 1.
    auto [paths, steps] = Counts();
    for (const auto& [path, step] : funnel) {
        EXPECT_EQ(paths[std::string("Progress:") + path], 1) << path;
        if (step) {
            EXPECT_EQ(steps[step], 1) << step;
        }
    }
}

}  // namespace
}  // namespace game
