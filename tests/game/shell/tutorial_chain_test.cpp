#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <optional>
#include <span>
#include <sstream>
#include <vector>

#include "engine/scene/scenes.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/scene_order_handler.h"
#include "game/state/local_data.h"
#include "pilot/campaign/navigator.h"
#include "pilot/pilot.h"
#include "pilot/screen.h"
#include "pilot/script.h"
#include "platform/files/files.h"
#include "platform/store/key_value_store.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using Json = nlohmann::json;

/// A moment of a chain of tutorials, reached from the one before it.
struct Stop {
    const char* name;
    const char* script;
};

// By taps alone, from a fresh install to the end of the league's first tutorials. Where a stop is in the middle of
// something, a wait leaves the game there.
const Stop kFirstHour[] = {
    {"ConsentForm", "until menu consent"},
    {"FirstDialog", "tap GiveConsent\nuntil menu dialog"},
    {"FightStart", "read dialog\ntap hand\nuntil menu adventure_map\ntap hand\nuntil menu fight_start"},
    {"SailingOut", "tap hand\nwait 0.3"},
    {"CaptainsLesson", "until scene Gameplay\nwait 2"},
    {"AmidTheHunt", "fight on 10"},
    {"NicknameForm", "shoot pigs\nread dialog\nuntil menu nickname"},
    {"HuntRewards", "tap NicknameField\ntype Pilot\ntap ConfirmNickname\nuntil menu rewards"},
    {"HuntWon", "take rewards\nuntil menu win"},
    {"SailingHome", "wait 3\ntap WinExit\nwait 0.3"},
    {"ChestDialog", "until scene Map\nuntil menu dialog"},
    {"ChestUnlocking", "read dialog\ntap hand\nuntil menu lootbox_info\ntap hand\nuntil menu dialog"},
    {"ChestOpened", "read dialog\ntap hand\nuntil menu open_lootbox"},
    {"ChestOpening", "tap OpenBox\nwait 0.5"},
    {"InstallDialog", "take rewards\nuntil menu dialog"},
    {"InstallShipyard", "read dialog\ntap hand\nuntil menu shipyard"},
    {"CatFitted", "drag hand\nwait 0.3"},
    {"LeagueDialog", "tap hand\nuntil menu dialog"},
    {"LeagueTable", "read dialog\ntap hand\nuntil menu map\ntap hand\nuntil menu league_table"},
    {"Roulette", "wait 1.5"},
    {"AmidTheFirstDuel", "until scene Gameplay\nfight on 10"},
    {"FirstDuelRewards", "fight on\nuntil menu rewards"},
    {"PensionDialog", "take rewards\nwait 5\ntap WinExit\nuntil scene Map\nuntil menu dialog"},
    {"PensionChest", "read dialog\ntap hand\nuntil menu shop\ntap hand\nuntil menu open_lootbox"},
    {"PensionChestOpening", "tap OpenBox\nwait 0.5"},
    {"HullFuseDialog", "take rewards\nread dialog\nuntil menu dialog"},
    {"HullsFusing", "read dialog\nuntil menu shipyard\ntap hand\nwait 1\ndrag hand\nwait 0.3"},
    {"MissionsHand", "read dialog\nuntil menu harbor"},
    {"MissionRewards", "tap hand\nuntil menu missions\nwait 1\ntap hand\nuntil menu rewards"},
    {"FreeHarbor", "take rewards\nback\nuntil menu harbor"},
    {"AmidTheSecondDuel",
     "wait 1\ntap League\nuntil menu map\ntap MapFight\nuntil menu league_table\nuntil scene Gameplay\nfight on 10"},
    {"SecondDuelRewards", "fight on\nuntil menu rewards"},
    {"CatFuseDialog", "take rewards\nwait 5\ntap WinExit\nuntil scene Map\nuntil menu dialog"},
    {"CatsFusing", "read dialog\nuntil menu shipyard\ntap hand\nwait 1\ndrag hand\nwait 0.3"},
    {"Done", "read dialog\nuntil menu shipyard\ntap Back\nuntil menu harbor"},
};

// The second league's first duel is against a ship that beats the player's, and is lost. The harbor then leads the
// player to fit the cats that counter it, and on to a rematch.
const Stop kCounterLesson[] = {
    {"CounterTable",
     "include veteran\nset current_avatar_lvl int 2\nset contr_tutor_done bool false\nuntil menu harbor\ntap League\n"
     "until menu map\ntap MapFight\nuntil menu league_table"},
    {"AmidTheCounterDuel", "until scene Gameplay\nfight on 10"},
    {"CounterDuelLost", "fight on\nwait 2"},
    {"CounterCats", "tap LossOk\nuntil menu rewards"},
    {"CounterDialog", "take rewards\nwait 2\ntap LossToMap\nuntil scene Map\nuntil menu dialog"},
    {"CounterShipyard", "read dialog\ntap hand\nuntil menu shipyard"},
    {"FirstCounterFitted", "drag hand\nwait 0.3"},
    {"CountersFitted", "drag hand\ndrag hand\nwait 0.3"},
    {"RematchTable", "tap hand\nuntil menu league_table"},
    {"AmidTheRematch", "tap hand\nuntil scene Gameplay\nfight on 10"},
    {"CounterLearned", "fight on\ngo home"},
};

/// Where the game is ended: a stop of a chain.
struct Cut {
    std::span<const Stop> chain;
    size_t stop;
};

void PrintTo(const Cut& cut, std::ostream* out) { *out << cut.chain[cut.stop].name; }

template <size_t N>
auto CutsOf(const Stop (&chain)[N]) {
    std::vector<Cut> cuts;
    for (size_t stop = 0; stop < N; ++stop) cuts.push_back({chain, stop});
    return testing::ValuesIn(cuts);
}

/// What the tutorials keep of their progress. The harbor leads the player through the first ones by hand; the rest
/// follow from a duel.
constexpr const char* kLedKeys[] = {
    "gdprShown",
    "nickname",
    "quickfight_tutr_complete",
    "cannon_is_learned",
    "first_sniper_dropped",
    "open_box_tutor_complete",
    "prize_rubies_for_open_box",
    "id_to_install_tutor",
    "start_lvl_tutorial_complete",
    "pension_tutor_complete",
    "hull_fuse_tutor_complete",
    "daily_mission_tutor_complete",
};
constexpr const char* kDuelKeys[] = {
    "auto_tutor_complete",     "should_drop_cats_for_tutor", "show_cat_fuse_tutor", "cat_fuse_tutor_complete_sent",
    "contr_tutor_opp_swapped", "died_contr_tutor",           "contr_tutor_done",
};

std::string Saved(std::string_view key) {
    const platform::StoredValue* value = platform::KeyValueStore::Get().Find(key);
    return value ? std::visit([](const auto& held) { return fmt::format("{}", held); }, *value) : "absent";
}

int SavedCount(std::string_view key) { return engine::RoundToInt(platform::KeyValueStore::Get().GetFloat(key)); }

Json SavedJson(std::string_view key) {
    const std::string text = Saved(key);
    return text == "absent" ? Json::object() : Json::parse(text);
}

template <size_t N>
std::string Listed(const char* const (&keys)[N]) {
    std::string text;
    for (const char* key : keys) text += fmt::format("{} {}\n", key, Saved(key));
    return text;
}

std::string Progress() { return Listed(kLedKeys) + Listed(kDuelKeys); }

/// The coins that boxes, missions and tutorials give ashore, with their doubling. What fights bring depends on where
/// the shots fell, and what a fuse costs on the items that chance gave. The sum is kept on disk, so that it goes on
/// across the ends of the game.
class Purse : public engine::Tracked {
public:
    Purse(pilot::Pilot& pilot, std::filesystem::path file) : file(std::move(file)), coins(SavedCount("money")) {
        if (const auto kept = platform::ReadFile(this->file)) std::istringstream(*kept) >> gifts;
        pilot.stepped.Subscribe(*this, [this](double) { Count(); });
    }

    int Gifts() const { return gifts; }

private:
    void Count() {
        const int now = SavedCount("money"), gain = now - std::exchange(coins, now);
        const bool inFight = engine::Scenes::Get().NewestRoot().name == kGameplayScene;
        if (gain <= 0 || inFight) return;
        gifts += gain;
        if (!platform::ReplaceFile(file, std::to_string(gifts))) throw std::runtime_error("cannot keep the purse");
    }

    std::filesystem::path file;
    int coins;
    int gifts = 0;
};

/// Which of the tutorials ashore that follow the league's came before it was done.
class Order : public engine::Tracked {
public:
    explicit Order(pilot::Pilot& pilot) {
        pilot.stepped.Subscribe(*this, [this](double) { Look(); });
    }

    const std::string& TooEarly() const { return tooEarly; }

private:
    void Look() {
        using Registry = EscHandlerMainMenu;
        if (LocalData::StartLvlTutorComplete || LocalData::AvatarLvl > 1) return;
        for (const auto& [running, name] : {std::pair{Registry::InPensionTutorial, "pension"},
                                            {Registry::InHullFuseTutorial, "hull fuse"},
                                            {Registry::InDailyMissionTutorial, "missions"}})
            if (running && tooEarly.find(name) == std::string::npos) tooEarly += fmt::format("{} ", name);
    }

    std::string tooEarly;
};

/// The tutorials' progress, and what they have given, as saved. Which items drop, and which slots a hull has, is left
/// to chance; how many is not.
std::string Holdings(const Purse& purse) {
    std::string text = Progress() + fmt::format("coins given {}\nrubies {}\nmissions claimed {}\n", purse.Gifts(),
                                                SavedCount("ruby"), Saved("complete_daily"));
    for (const Json& box : SavedJson("lootboxes_inventory").value("lootboxesList", Json::array()))
        if (box["secToOpen"] != 0)
            text += fmt::format("box {} level {}\n", box["imgIdx"].get<int>(), box["lvl"].get<int>());
    int items = 0, levels = 0, slots = 0;
    std::vector<int> crew;
    for (const char* list : {"inventory_hull", "inventory_cat"})
        for (const Json& item : SavedJson(list).value("itemsList", Json::array())) {
            ++items;
            levels += item["lvl"].get<int>();
            if (item["hullData"]["selected"] == true)
                slots = std::ranges::count(item["hullData"]["activeSlots"].get<std::vector<bool>>(), true);
            if (item["catData"]["installedSlotIdx"] >= 0) crew.push_back(item["catData"]["id"]);
        }
    std::ranges::sort(crew);
    return text + fmt::format("items {}, fused {} times\naboard: a hull of {} slots, cats {}\n", items, levels, slots,
                              fmt::join(crew, " "));
}

std::string ScriptUpTo(std::span<const Stop> chain, size_t last) {
    std::string script;
    for (size_t stop = 0; stop <= last; ++stop) script += fmt::format("{}\n", chain[stop].script);
    return script;
}

class TutorialChain : public testing::TestWithParam<Cut> {
protected:
    void Launch(const std::filesystem::path& data) {
        order.reset();
        purse.reset();
        pilot.emplace(pilot::PilotSettings{.dataFolder = data});
        purse.emplace(*pilot, data.parent_path() / (data.filename().string() + "_purse"));
        order.emplace(*pilot);
    }
    void Play(std::string_view script) { pilot::RunScript(*pilot, script, "chain"); }

    /// In a process of its own, which ends without a word to the game, as when the system ends it. Only what reached
    /// the disk is left.
    template <class Playing>
    static void PlayAndEnd(Playing playing) {
        ASSERT_EXIT(
            {
                try {
                    playing();
                } catch (const std::exception& error) {
                    fmt::print(stderr, "{}\n", error.what());
                    std::_Exit(1);
                }
                std::_Exit(0);
            },
            testing::ExitedWithCode(0), "");
    }

    /// What the whole chain leaves, played through without a break.
    void PlayThrough() {
        PlayAndEnd([this] {
            Launch(folder / "through");
            Play(ScriptUpTo(GetParam().chain, GetParam().chain.size() - 1));
            for (const auto& [name, text] :
                 {std::pair{"led", Listed(kLedKeys)}, {"progress", Progress()}, {"holdings", Holdings(*purse)}})
                if (!platform::ReplaceFile(folder / name, text)) throw std::runtime_error("cannot keep the outcome");
        });
        led = platform::ReadFile(folder / "led").value_or("");
        progress = platform::ReadFile(folder / "progress").value_or("");
        holdings = platform::ReadFile(folder / "holdings").value_or("");
        ASSERT_FALSE(holdings.empty());
    }

    /// As a new player goes on: along every hand, and out to a duel when nothing else is asked.
    void FollowToTheEnd() {
        constexpr int kMostDuels = 3;
        for (int duels = 0;; ++duels) {
            pilot::ReturnToHarbor(*pilot);
            if (Progress() == progress) return;
            ASSERT_EQ(Listed(kLedKeys), led) << "left in the harbor with nothing to follow";
            ASSERT_LT(duels, kMostDuels) << "the chain gets no further";
            ASSERT_TRUE(pilot::TapIfOffered(*pilot, "League"));
            ASSERT_EQ(pilot::Settle(*pilot), "map");
            ASSERT_TRUE(pilot::TapIfOffered(*pilot, "MapFight"));
            if (pilot::Settle(*pilot) == "league_table") pilot::TapIfOffered(*pilot, "TableFight");
            pilot::Settle(*pilot);
        }
    }

    TempFolder folder;
    std::optional<pilot::Pilot> pilot;
    std::optional<Purse> purse;
    std::optional<Order> order;
    std::string led, progress, holdings;
};

TEST_P(TutorialChain, LeadsOnToItsEndAfterTheGameWasEndedThere) {
    ASSERT_NO_FATAL_FAILURE(PlayThrough());
    PlayAndEnd([this] {
        Launch(folder / "data");
        Play(ScriptUpTo(GetParam().chain, GetParam().stop));
    });
    Launch(folder / "data");
    FollowToTheEnd();
    EXPECT_EQ(Holdings(*purse), holdings);
    EXPECT_EQ(order->TooEarly(), "") << "led ashore before the league's tutorial";
}

const auto kStopName = [](const testing::TestParamInfo<Cut>& cut) { return cut.param.chain[cut.param.stop].name; };
INSTANTIATE_TEST_SUITE_P(FirstHour, TutorialChain, CutsOf(kFirstHour), kStopName);
INSTANTIATE_TEST_SUITE_P(CounterLesson, TutorialChain, CutsOf(kCounterLesson), kStopName);

}  // namespace
}  // namespace game
