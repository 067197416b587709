/*
 * Plays a prestige from the won league 15 through to the fresh start, and checks what is taken
 * away, what is kept and what is still owed. Scripts drive the menus, while the tests read and set
 * the game's static state directly between them. Each test begins with the league won and the
 * prestige menu open, then accepts or declines. The prize of the last league is tracked through
 * the main menu, which is why some tests put to sea and come back.
 */
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "game/game_test.h"
#include "game/state/game_state.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "game/state/pig_hunt_data.h"

namespace game {
namespace {

class Prestige : public GameTest {
protected:
    Prestige() {
        Play("include veteran\nset dont_remind_rate bool true\nship boat 15 cannon berserk sniper");
        LocalData::MaxSlotsCount = 4;
        // A prestige replaces the coins but leaves the rubies alone, so both start at amounts that
        // the checks can tell apart from a fresh start's.
        LocalData::Coins = 90000;
        LocalData::Rubies = 12;
    }

    static std::vector<InventoryItem>& Hulls() { return InventoryScript::hullsInventory.itemsList; }
    static std::vector<InventoryItem>& Cats() { return InventoryScript::catsInventory.itemsList; }

    void WinLeague15() {
        LocalData::AvatarLvl = 15;
        // First place is set before the league's end is awaited, since it is what wins the league.
        // The helper leaves the prestige menu open for the caller to answer.
        Play("set place_in_league int 1\nuntil menu league_end\nwait 1\ntap SailOn\nuntil menu prestige");
    }
    /// Loses a hunt, which wins nothing, and comes back to a main menu that starts afresh.
    void PutToSeaAndBack() {
        // Stops as soon as the map scene is up, so a caller still has to wait for the menu it
        // expects there.
        Play("until menu harbor\nfight hunt\nwait 2\nlose\nuntil menu loss\nwait 1\ntap LossOk\ntake rewards");
        Play("wait 1\ntap LossToMap\nuntil scene Map");
    }
    static size_t ItemsOwned() { return Hulls().size() + Cats().size(); }
};

TEST_F(Prestige, LeavesExactlyTheStarterSetAndAPlayableFirstLeague) {
    WinLeague15();
    EXPECT_EQ(Named("PrestigeConfirm").Find("Ribbon/Title")->Get<engine::Label>()->Markup(), "Prestige 1");
    // Gives every box a running time and leaves one waiting to be shown, so that the checks below
    // prove that the prestige cleared them.
    for (Lootbox& box : InventoryScript::lootboxesInventory.lootboxesList) box.secToOpen = 3600;
    InventoryScript::SaveLootboxes();
    InventoryScript::mustShowLootboxOpenByIdx = 2;

    Play("tap TakePrestige\nuntil menu rewards\nwait 6");
    // One card for each starter item: two hulls and three cats.
    EXPECT_EQ(Named("Rewards").Find("Cards")->Children().size(), 5u);
    EXPECT_EQ(InventoryScript::mustShowLootboxOpenByIdx, -1);
    Play("take rewards\nuntil menu harbor");

    // Loads the inventory anew, so that the checks see what was saved and not what was left in
    // memory.
    ForgetGameState();
    InventoryScript::Init();
    ASSERT_EQ(Hulls().size(), 2u);
    ASSERT_EQ(Cats().size(), 3u);
    EXPECT_LT(Hulls()[0].GetId(), Hulls()[1].GetId());
    EXPECT_TRUE(Hulls()[0].hullData.selected && !Hulls()[1].hullData.selected);
    for (const InventoryItem& hull : Hulls())
        EXPECT_TRUE(hull.tier == 1 && hull.IsRare() && hull.GetActiveSlotsCount() == 1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Cats()[i].GetId() == 1000 + i && Cats()[i].tier == 1 && Cats()[i].IsRare());
    for (const Lootbox& box : InventoryScript::lootboxesInventory.lootboxesList) EXPECT_TRUE(box.IsEmpty());
    // The amount belongs to the level loaded last, so level 1 has to be loaded before it is
    // compared.
    PigHuntData::LoadLevelData(1);
    EXPECT_EQ(LocalData::Coins, engine::ToInt(PigHuntData::PiastresAmount));
    EXPECT_EQ(LocalData::Rubies, 12);
    EXPECT_EQ(LocalData::Prestige, 1);
    EXPECT_EQ(LocalData::AvatarLvl, 1);

    const int place = LocalData::CurrentPlaceInLeague;
    Play("tap League\nuntil menu map\nwait 1\ntap MapFight\nuntil scene Gameplay\nwin\nwait 3");
    EXPECT_EQ(LocalData::CurrentPlaceInLeague, place - 1);
}

TEST_F(Prestige, DecliningKeepsEverythingAndTheMapOffersItAgain) {
    WinLeague15();
    // A copy, since Cats() gives a reference to the live list, which would be equal to itself
    // whatever happened.
    const std::vector<InventoryItem> cats = Cats();
    const int coins = LocalData::Coins;
    Play("tap DeclinePrestige\nuntil menu harbor");
    EXPECT_EQ(Cats(), cats);
    EXPECT_EQ(LocalData::Coins, coins);
    EXPECT_EQ(LocalData::AvatarLvl, 16);
    EXPECT_EQ(LocalData::PrevLeagueResultNumb, 15) << "its prize is still owed";

    Play("tap League\nuntil menu map\ntap MapPrestige\nuntil menu prestige\ntap TakePrestige\ntake rewards");
    // Once the prestige is taken, its menu no longer opens.
    Play("until menu harbor\nopen menu prestige\nexpect menu prestige off\nexpect saved prestige 1");
}

TEST_F(Prestige, TheLastLeaguesPrizeWaitsForTheFreshStartAndComesOnce) {
    WinLeague15();
    Play("tap DeclinePrestige");
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        PutToSeaAndBack();
        Play("until menu league_end\nwait 1\ntap SailOn\nuntil menu prestige\nexpect menu open_lootbox off");
        // The second visit leaves the menu open, for the prestige to be taken below.
        if (visit == 1) Play("tap DeclinePrestige");
    }
    EXPECT_EQ(LocalData::Rubies, 12);

    Play("tap TakePrestige\ntake rewards\nuntil menu harbor\nexpect menu league_end off");
    PutToSeaAndBack();
    Play("until menu league_end");
    EXPECT_EQ(engine::PlainText(Named("LeagueEnd/Ribbon/Title").Get<engine::Label>()->Markup()), "League 15 is won!");
    const size_t items = ItemsOwned();
    const int coins = LocalData::Coins;
    Play("wait 1\ntap SailOn\nuntil menu open_lootbox\ntap OpenBox\ntake rewards\nuntil menu harbor");
    // Built for the first league: its coins, doubled as such a box's are, and items of its own low tiers.
    PigHuntData::LoadLevelData(1);
    EXPECT_EQ(LocalData::Coins, coins + 2 * engine::ToInt(PigHuntData::PiastresAmount));
    EXPECT_EQ(LocalData::Rubies, 12 + 2 * 10);
    ASSERT_EQ(ItemsOwned(), items + 7);
    int lowest = 0;
    for (const auto* list : {&Hulls(), &Cats()})
        for (const InventoryItem& item : *list) {
            EXPECT_LE(item.tier, 1);
            lowest += item.tier == 0;
        }
    // The five starter items are of tier 1, so the seven from the box are five of tier 0 and two
    // of tier 1.
    EXPECT_EQ(lowest, 5);
    EXPECT_EQ(LocalData::AvatarLvl, 1);
    EXPECT_EQ(LocalData::PrevLeagueResultNumb, -1);

    // One more trip shows that the prize is not given twice.
    PutToSeaAndBack();
    Play("wait 3\nuntil menu harbor\nexpect menu league_end off");
    EXPECT_EQ(LocalData::Rubies, 12 + 2 * 10);
}

}  // namespace
}  // namespace game
