/*
 * Checks the snapshot, one JSON text that carries the saved state to another install.
 * GetSerealizedSaves writes it and ApplyDownloadedSave puts it into the store, after which Restart
 * or Forget makes the game read the new values. A snapshot is checked as a whole: if any part is
 * unsound, it is refused and nothing changes. Older snapshots with packed property names are still
 * accepted, and the unlocked patterns are worked out again from the levels won.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "game/state/advanture_data.h"
#include "game/state/local_data.h"
#include "platform/files/files.h"
#include "support/saved_game.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class SnapshotTest : public testing::Test, public SavedGame {
protected:
    void SetUp() override { InventoryScript::Init(); }

    // Leaves the state of a fresh install, including the newly made starting hull.
    void Reinstall() {
        Store().DeleteAll();
        Restart();
    }

    // Fills members of many kinds, so that the tests have an element at the places they compare or
    // damage. Box 1 must hold an item for the fault paths that lead into it.
    static void PlayAWhile() {
        // Contains the text p125, which is also a property name in old snapshots.
        LocalData::Nickname = "top125";
        LocalData::AvatarLvl = 7;
        LocalData::Coins = 12345;
        LocalData::TimeDiffWithServ = -1.25f;
        LocalData::LastPensionTime = DateTime::FromDate(2024, 5, 1, DateTime::Kind::Utc);
        LocalData::SetAdvantureTokens(0, 3);
        LocalData::SetIsStarterPurchased(2, true);
        InventoryScript::AddToInventory(InventoryScript::DropHull(5, 1, 3, true));
        InventoryScript::AddToInventory(InventoryScript::DropGadget(4, 10005, true));
        InventoryScript::lootboxesInventory.lootboxesList[1] = {.items = {InventoryScript::DropCat(3, 1001, false)},
                                                                .openingStartTime = "638501184000000000",
                                                                .secToOpen = 60};
    }
};

TEST_F(SnapshotTest, AFreshInstallWritesItsDefaults) {
    const std::string text = LocalData::GetSerealizedSaves();
    // The order of the properties counts too, since each piece spans several neighbours.
    EXPECT_THAT(text, StartsWith(R"({"p1":"","p2":1,"a3":false,"p4":10,)"));
    // The lists p113 and p114, which old snapshots fill with items, are written empty; the hulls
    // are now in a113.
    for (const char* piece : {R"("p26":-1,"p27":-1,)", R"("a30":-1,)", R"("p66":[false,false,false,false,false],)",
                              R"("p71":"0","p72":"0","a73":false,"p74":0.0,"p75":false,"p76":-1,"p77":7,)",
                              R"("p81":[],)", R"("p113":[],"p114":[],"a113":[{)", R"("p124":0,"z125":false,)"})
        EXPECT_THAT(text, HasSubstr(piece));
}

TEST_F(SnapshotTest, APlayedInStateSurvivesAReinstall) {
    PlayAWhile();
    const std::string snapshot = LocalData::GetSerealizedSaves();
    const auto cats = InventoryScript::catsInventory.itemsList;
    Reinstall();
    LocalData::NeedCloudSaveCheck = true;
    // This member is not part of a snapshot, so its local value must outlast the restore.
    LocalData::FuseCount = 4;

    ASSERT_TRUE(LocalData::ApplyDownloadedSave(snapshot));
    Restart();
    // Equal text means that each property was both applied and read back, without listing them
    // here.
    EXPECT_EQ(LocalData::GetSerealizedSaves(), snapshot);
    EXPECT_EQ(LocalData::Nickname.Get(), "top125");
    EXPECT_EQ(LocalData::Coins, 12345);
    EXPECT_EQ(InventoryScript::catsInventory.itemsList, cats);
    // An empty pattern list is stored as no key at all, after a restore as well.
    EXPECT_FALSE(Store().Has("quickfight_patterns"));
    EXPECT_EQ(LocalData::FuseCount, 4);
    EXPECT_TRUE(LocalData::CloudNameSaved);
    EXPECT_FALSE(LocalData::NeedCloudSaveCheck);
}

// Changes one property at a time and expects just that one to differ afterwards. If two members
// shared a property, or one were written but not read, the difference would show under its name.
TEST_F(SnapshotTest, NoTwoMembersShareAProperty) {
    const Json fresh = Json::parse(LocalData::GetSerealizedSaves());
    for (const auto& [name, value] : fresh.items()) {
        if (!value.is_boolean() && !value.is_number()) continue;
        Json changed = fresh;
        // Adding 2 takes -1 to 1 and the league from 1 to 3, which is still a valid league.
        changed[name] = value.is_boolean() ? Json(!value.get<bool>()) : Json(value.get<int>() + 2);
        Store().DeleteAll();
        ASSERT_TRUE(LocalData::ApplyDownloadedSave(changed.dump())) << name;
        // Makes the next snapshot read the store again instead of the values held in memory.
        LocalData::Forget();
        EXPECT_EQ(Json::diff(changed, Json::parse(LocalData::GetSerealizedSaves())), Json::array()) << name;
    }
}

TEST_F(SnapshotTest, ADialogSeenHereStaysSeenAndEmptyStarsChangeNothing) {
    Json snapshot = Json::parse(LocalData::GetSerealizedSaves());
    // This property holds the adventure stars as text. Empty text carries no stars, so the local 2
    // stays.
    snapshot["p64"] = "";
    // Set after the snapshot was taken, so the snapshot says that this dialog has not been seen.
    // Applying it must neither undo that nor write a key for a dialog unseen on both sides.
    Store().SetBool("before_sell_tutor_dlg_complete", true);
    LocalData::SetAdvantureTokens(0, 2);
    ASSERT_TRUE(LocalData::ApplyDownloadedSave(snapshot.dump()));
    EXPECT_TRUE(Store().GetBool("before_sell_tutor_dlg_complete"));
    EXPECT_FALSE(Store().Has("after_pension_tutor_dlg_complete"));
    EXPECT_EQ(LocalData::GetAdvantureTokens(0), 2);
}

TEST_F(SnapshotTest, AHuntThatAnOlderVersionLostComesBackAsNone) {
    Json snapshot = Json::parse(LocalData::GetSerealizedSaves());
    // A list with a single empty name is read as no hunt, not as a pattern without a name.
    snapshot["p81"] = {""};
    LocalData::QuickFightPatterns = {"a", "b"};
    ASSERT_TRUE(LocalData::ApplyDownloadedSave(snapshot.dump()));
    EXPECT_TRUE(LocalData::QuickFightPatterns->empty());
    EXPECT_FALSE(Store().Has("quickfight_patterns"));
}

TEST_F(SnapshotTest, AnOldPackedSnapshotRestores) {
    LocalData::Prestige = 2;
    // Old snapshots write true as ¿ and false as ¡, but inside a quoted text these signs must stay
    // as they are. The nickname and one pattern read "p125", which must not be taken for the
    // property of that name. That property's value is torn, yet what comes before it is restored.
    ASSERT_TRUE(LocalData::ApplyDownloadedSave(R"({"p1":"p125","p2":4,"a3":¿,"p13":¡,"p81":["¡\"a\"","p125"],
        "p113":[{"a":"Q","currentTier":6,"k":[¿,¡,¡,¡],"l":1.0,"m":¿,"j":-1,"n":-1}],
        "p114":[{"a":"G","currentTier":2,"c":0,"d":1.1,"f":0.9}],
        "p115":[{"u":3600,"x":70,"C":2},{},{},{}],"p124":6,"p125":[{torn,"p129":9})"));
    Restart();

    EXPECT_EQ(LocalData::Nickname.Get(), "p125");
    EXPECT_TRUE(LocalData::AutoFight);
    EXPECT_FALSE(LocalData::IsNotificationsEnabled);
    EXPECT_THAT(LocalData::QuickFightPatterns.Get(), ElementsAre("¡\"a\"", "p125"));
    EXPECT_EQ(LocalData::CompleteDailyMissionsCount, 6);
    // Was 2 before; the restore does not keep the local value.
    EXPECT_EQ(LocalData::Prestige, 0);

    // The hull from the snapshot replaces the starting hull instead of joining it.
    ASSERT_EQ(InventoryScript::hullsInventory.itemsList.size(), 1u);
    const InventoryItem hull = InventoryScript::hullsInventory.itemsList[0];
    const InventoryItem cat = InventoryScript::catsInventory.itemsList.at(0);
    const Lootbox box = InventoryScript::lootboxesInventory.lootboxesList[0];
    EXPECT_THAT((std::array{hull.GetId(), hull.tier, hull.lvl, hull.GetActiveSlotsCount()}), ElementsAre(1, 9, 1, 1));
    EXPECT_THAT((std::array{cat.GetId(), cat.tier, cat.catData.installedSlotIdx}), ElementsAre(1001, 12, 0));
    EXPECT_THAT((std::array{box.secToOpen, box.piastres, box.lvl}), ElementsAre(3600, 70, 2));
}

TEST_F(SnapshotTest, AnUnsoundSnapshotChangesNothing) {
    PlayAWhile();
    const Json sound = Json::parse(LocalData::GetSerealizedSaves());
    Reinstall();
    const std::string before = LocalData::GetSerealizedSaves();

    // Each fault is a single change to a snapshot that is otherwise sound. Leagues run from 1 to
    // 16 and tiers end at 14, there must be at least one hull, and the boxes must number exactly
    // four.
    const std::pair<const char*, Json> faults[] = {
        {"/p2", 0},
        {"/p2", 17},
        {"/p64", "3,two"},
        {"/p121", "yesterday"},
        {"/p129", "many"},
        {"/a113", Json::array()},
        {"/a113/0/hullData/id", 9},
        {"/a113/0", sound["a114"][0]},
        {"/a114/0/tier", 15},
        {"/p114/0", {{"name", "classic_sniper"}, {"currentTier", -1}}},
        {"/p115", Json::array()},
        {"/p115/4", Json::object()},
        {"/p115/1/openingStartTime", "soon"},
        {"/p115/1/items/0/catData/id", 4242},
    };
    for (const auto& [path, value] : faults) {
        Json snapshot = sound;
        // Writing to the index just past the end makes the array grow, which is how /p115/4 adds a
        // fifth box.
        snapshot[Json::json_pointer(path)] = value;
        EXPECT_FALSE(LocalData::ApplyDownloadedSave(snapshot.dump())) << path;
    }
    for (const char* text : {"", "{}", "[]", "\"", "{\"p1\":\"\\", "\"p125\":"})
        EXPECT_FALSE(LocalData::ApplyDownloadedSave(text)) << text;

    // Checked in memory and again after a restart, so that a partial write to the store would be
    // noticed as well.
    EXPECT_EQ(LocalData::GetSerealizedSaves(), before);
    Restart();
    EXPECT_EQ(LocalData::GetSerealizedSaves(), before);
    EXPECT_FALSE(LocalData::CloudNameSaved);
}

// Level n unlocks "kept n" and "passing n" and locks the "passing" pattern of the level before it.
// The result therefore shows which levels were applied and in what order.
TEST_F(SnapshotTest, PatternsFollowFromTheUnbrokenRunOfWonLevels) {
    const TempFolder levels;
    for (int level = 0; level < 4; ++level) {
        const std::string xml = fmt::format(
            R"(<adventure zone_idx="0" weather_effects_idx="0" enemyHp="1" enemyDmg="1" bombsDmg="1" enemyCollideDmg="1"
               coins="1" unlock_patterns="kept{0},passing{0}" lock_patterns="passing{1}" unlock_enemy="" rand_order=""/>)",
            level, level - 1);
        ASSERT_TRUE(platform::ReplaceFile(levels / AdvantureData::FileOf(level), xml));
    }
    engine::Assets::SetRoots({levels.Path()});
    Store().SetText("unlocked_patterns", "a,b,pattern_base_boat_0,pattern_base_boat_1");
    Json snapshot = Json::parse(LocalData::GetSerealizedSaves());
    // Zero stars still count as won and -1 does not. Levels 0 and 1 form the unbroken run; level 3
    // lies behind the gap, so its pattern stays locked.
    snapshot["p64"] = "0,3,-1,2";

    ASSERT_TRUE(LocalData::ApplyDownloadedSave(snapshot.dump()));
    // The two base boat patterns are gone, "a" and "b" are kept, and "passing0" was locked again
    // by level 1.
    EXPECT_EQ(Store().GetText("unlocked_patterns"), "a,b,kept0,kept1,passing1");
}

}  // namespace
}  // namespace game
