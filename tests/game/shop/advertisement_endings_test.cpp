#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "game/state/date_time.h"
#include "pilot/pilot.h"
#include "pilot/screen.h"
#include "pilot/script.h"
#include "platform/store/store_folder.h"
#include "support/temp_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

/// On the pilot's clock, which starts at noon on this day.
std::string Today(TimeSpan at = {}) { return (DateTime::FromDate(2027, 3, 1, DateTime::Kind::Utc) + at).Pack(); }

/// From a veteran's first frame to the tap that asks for the advertisement.
struct Placement {
    const char* name;
    std::string script;
};

std::vector<Placement> Placements() {
    const std::string missionsOfToday = "set daily_mission_upd text " + Today(TimeSpan::Hours(9)) + "\n";
    const std::string harbor = "until menu harbor\nwait 1\n";
    return {
        {"AdBoxOnTheHarbor", harbor + "tap AdBox"},
        {"AdBoxInTheShop", "set last_ads_reset text " + Today() + "\nset ad_box_target_idx int 1\n" + harbor +
                               "tap AddCurrency\nuntil menu shop\nwait 1\ntap WatchForBox"},
        {"Speedup", "chest 0 0 0 5400\n" + harbor + "tap Chest0\nuntil menu lootbox_info\nwait 1\ntap SkipTime"},
        {"ExtraItem", "chest 0 0 0 2\n" + harbor +
                          "until menu open_lootbox\ntap OpenBox\ntake rewards\nuntil menu extra_item\nwait 1\n"
                          "tap WatchForItem"},
        {"NewMissions", missionsOfToday + "set active_daily text\n" + harbor +
                            "tap OpenMissions\nuntil menu missions\nwait 1\ntap NewSetForAds"},
        {"ChangedMission",
         missionsOfToday +
             R"(set active_daily text {"key":"Mission_Fuse_Cat","target":3,"IsRubyReward":false,"Progress":1})" + "\n" +
             harbor + "tap OpenMissions\nuntil menu missions\nwait 1\ntap Swap"},
        {"ChangedPigs", "set advanture_stars text 3,3,2,3,1,0,2\n" + harbor +
                            "tap Adventure\nuntil menu adventure_map\ntap PigHunt\nuntil menu fight_start\nwait 1\n"
                            "tap ChangePigs"},
        {"WheelSpin", "set free_spin bool false\n" + harbor + "tap OpenWheel\nuntil menu wheel\nwait 1\ntap Spin"},
    };
}

std::string Describe(const platform::StoredValue& value) {
    return std::visit([](const auto& v) { return fmt::format("{}", v); }, value);
}

/// The keys in which `a` differs from `b`, with both values. A key that only one of them has is passed over if it
/// holds what its absence stands for, written the first time some screen looked it up.
std::string Difference(const platform::StoredValues& a, const platform::StoredValues& b) {
    const std::set<std::string, std::less<>> kWrittenOnFirstUse = {"unlocked_patterns"};
    std::string differences;
    const auto note = [&](const std::string& key, const platform::StoredValue* x, const platform::StoredValue* y) {
        if ((!x || !y) && kWrittenOnFirstUse.contains(key)) return;
        differences += fmt::format("\n  {}: {} | {}", key, x ? Describe(*x) : "absent", y ? Describe(*y) : "absent");
    };
    for (const auto& [key, value] : a)
        if (const auto other = b.find(key); other == b.end() || other->second != value)
            note(key, &value, other == b.end() ? nullptr : &other->second);
    for (const auto& [key, value] : b)
        if (!a.contains(key)) note(key, nullptr, &value);
    return differences;
}

/// What a restart of that saved game keeps, once the harbor has settled.
platform::StoredValues Reopened(const fs::path& data) {
    {
        pilot::Pilot game({.dataFolder = data});
        pilot::RunScript(game, "until menu harbor 60\nwait 3", "reopening " + data.filename().string());
    }
    return platform::StoreFolder(data).Database().ReadAll();
}

void PrintTo(const Placement& placement, std::ostream* out) { *out << placement.name; }

/// Whether the player was away from the game from the advertisement until it was ended.
class AdvertisementEndings : public testing::TestWithParam<std::tuple<Placement, bool>> {};

TEST_P(AdvertisementEndings, AGameEndedBetweenTheAdvertisementAndItsRewardKeepsTheRewardOnce) {
    // From the close to the reward, which comes with the screen's show half a second later.
    constexpr int kQuarters = 10;
    const auto& [placement, away] = GetParam();
    const TempFolder folder;
    const fs::path live = folder / "live";
    std::vector<fs::path> copies;
    {
        pilot::Pilot game({.dataFolder = live});
        pilot::RunScript(game, "include veteran\n" + placement.script + "\nuntil menu ad", placement.name);
        fs::copy(live, folder / "before");
        if (away) game.SetFocus(false);
        ASSERT_TRUE(game.WaitUntil([] { return !pilot::MenuIsVisible("ad"); }, 10));
        game.Step();  // the service reports on its next poll after its sheet has gone
        for (int quarter = 0; quarter <= kQuarters; ++quarter) {
            copies.push_back(folder / fmt::format("{:.2f} s after the close", quarter * 0.25f));
            fs::copy(live, copies.back());
            game.Wait(0.25f);
        }
        if (away) game.SetFocus(true);
        game.Wait(5);
    }
    const platform::StoredValues waited = Reopened(live);
    EXPECT_NE(Difference(Reopened(folder / "before"), waited), "") << "the advertisement pays something";
    for (const fs::path& copy : copies)
        EXPECT_EQ(Difference(Reopened(copy), waited), "") << "ended " << copy.filename() << " | waited";
}

INSTANTIATE_TEST_SUITE_P(EachPlacement, AdvertisementEndings,
                         testing::Combine(testing::ValuesIn(Placements()), testing::Bool()), [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Away" : "");
                         });

}  // namespace
}  // namespace game
