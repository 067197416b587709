/*
 * Checks what a box or a sum of money grants and how the reward screen presents it, page by page.
 * SetLootbox on the opening menu grants and reports the contents, Show then brings up the box, and
 * a tap on OpenBox leads to the cards. Because the grant comes first, the tests can compare
 * inventory and currency with the cards independently. The last test copies the data folder at
 * every frame to show that a box and its contents change over together.
 */
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "engine/ui/button.h"
#include "engine/ui/geometry.h"
#include "game/battle/battle_test.h"
#include "game/harbor/harbor_ui_script.h"
#include "game/online/online_test.h"
#include "game/rewards/drop_preview_item.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/rewards/item_stat_block.h"
#include "game/rewards/open_lootbox_menu_script.h"
#include "game/shell/dialogs_menu.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/pools_manager.h"
#include "game/shop/get_item_for_ad_menu.h"
#include "game/state/game_state.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "platform/store/key_value_store.h"
#include "support/expected_errors.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using Texts = std::vector<std::string>;

// Counts hulls and cats together, so a test need not know which kind a random drop turned out to
// be.
int ItemsOwned() {
    return static_cast<int>(InventoryScript::hullsInventory.itemsList.size() +
                            InventoryScript::catsInventory.itemsList.size());
}

// A reference into the live inventory: assigning to it changes the slot in memory, and saving is a
// separate step.
Lootbox& HarborSlot(int index) { return InventoryScript::lootboxesInventory.lootboxesList[index]; }

// One fixed cat and two random items make three items in all. The currencies have different
// amounts, so a mix-up between them would show.
Lootbox FullBox() {
    Lootbox box;
    box.name = "container";
    box.secToOpen = 3600;
    box.randItemsCount = 2;
    box.items = {InventoryScript::DropCat(3, ItemId::kTorpedo, false)};
    box.piastres = 50;
    box.ruby = 7;
    box.mana = 3;
    box.battery = 2;
    return box;
}

class RewardScreen : public GameTest {
protected:
    // With the first sniper marked as dropped, a sniper in a box does not call for the
    // installation lesson. The test of that lesson clears the flag itself.
    RewardScreen() { Play("include veteran\nset first_sniper_dropped bool true\nuntil menu harbor"); }

    static EscHandlerMainMenu& Menus() { return *Named("EscHandler").Get<EscHandlerMainMenu>(); }
    static DropPreviewMenu& Screen() { return *Menus().dropMenu; }
    // Compares plain words, as the label's markup is stripped.
    static std::string TextOf(const engine::Object& object, std::string_view label) {
        return engine::PlainText(object.Find(label)->Get<engine::Label>()->Markup());
    }
    static std::vector<engine::Object*> Cards() { return Named("Rewards").Find("Cards")->Children(); }

    void AwaitTakeButton() {
        ASSERT_TRUE(pilot.WaitUntil([] { return Named("TakeRoom/Take").Get<engine::Button>()->interactable; }));
    }

    /// Takes page after page. Each is given as its titles and amounts: "Rubies 7, Mana 3".
    Texts TakeAll() {
        Texts pages;
        // The loop ends when the screen closes itself after the last page.
        while (Screen().visible) {
            AwaitTakeButton();
            // A doubled amount counts up on its card, so reading it earlier would give a number in
            // between.
            pilot.Wait(2);
            std::string page;
            for (const engine::Object* card : Cards()) {
                page += (page.empty() ? "" : ", ") + TextOf(*card, "Name");
                // A single item hides its amount, which is why it appears in the expected pages by
                // name alone.
                if (card->Find("Amount")->Active()) page += " " + TextOf(*card, "Amount");
            }
            pages.push_back(page);
            Play("tap TakeRoom/Take\nwait 0.5");
        }
        return pages;
    }

    void Open(const Lootbox& box, int slot = OpenLootboxMenuScript::kNoSlot, bool inChain = false) {
        // The contents must be set before the menu is shown. kNoSlot stands for a box that does
        // not come from a harbor slot.
        Menus().TapOnOpenedLootboxMenu->SetLootbox(box, slot, inChain, false);
        Menus().TapOnOpenedLootboxMenu->Show(false);
        // The back key is pressed on purpose: it must not close the menu, or the tap on OpenBox
        // would find nothing.
        Play("until menu open_lootbox\nback\nwait 0.5\ntap OpenBox\nuntil menu rewards 3");
    }
};

TEST_F(RewardScreen, MoneyThatDoublesHasPagesOfItsOwnAndPaysOnce) {
    // The first two kinds double coins and rubies, 50 to 100 and 7 to 14, and give each its own
    // page. The other two pay the plain amounts, and their rubies share a page with the rest. Mana
    // and batteries are not doubled in either case.
    const struct {
        int imgIdx, coins, rubies;
        Texts pages;
    } cases[] = {
        {LootboxImage::kRegular, 100, 14, {"Coins 100", "Rubies 14", "Batteries 2, Torpedo Cat, Mana 3"}},
        {LootboxImage::kPension, 100, 14, {"Coins 100", "Rubies 14", "Batteries 2, Torpedo Cat, Mana 3"}},
        {LootboxImage::kFirstShop, 50, 7, {"Coins 50", "Rubies 7, Batteries 2, Torpedo Cat, Mana 3"}},
        {LootboxImage::kMissions, 50, 7, {"Coins 50", "Rubies 7, Batteries 2, Torpedo Cat, Mana 3"}},
    };
    int coins = LocalData::Coins, rubies = LocalData::Rubies;
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.imgIdx);
        Lootbox box = FullBox();
        // No random items, so that the pages can be written out in full.
        box.randItemsCount = 0;
        box.imgIdx = expected.imgIdx;
        Open(box);
        EXPECT_EQ(TakeAll(), expected.pages);
        // The running totals grow inside the checks, so each box is measured on top of the ones
        // before it and paying twice would show.
        EXPECT_EQ(LocalData::Coins, coins += expected.coins);
        EXPECT_EQ(LocalData::Rubies, rubies += expected.rubies);
        EXPECT_EQ(TextOf(Named("TopBar"), "BarCurrency"), fmt::format("{} {}", coins, rubies));
        Play("until menu harbor 1");
    }
    // Four boxes with 3 mana and 2 batteries each make 12 and 8.
    EXPECT_EQ(LocalData::Mana, 12);
    EXPECT_EQ(LocalData::Batteries, 8);
    EXPECT_EQ(LocalData::DontUseDoubleCounter, 16);
    // Cards and item pictures must all be back in their pools once the screens have closed.
    EXPECT_EQ(PoolsManager::Item(DropPreviewItem::kTemplate)->spawnedCount(), 0);
    EXPECT_EQ(PoolsManager::Item("torpedo_ui_t4")->spawnedCount(), 0);
}

TEST_F(RewardScreen, TakingBeforeTheCountEndsStillShowsTheDoubledAmount) {
    const int coins = LocalData::Coins, rubies = LocalData::Rubies;
    // The caller credits the first 50 and the screen adds the doubling, so the total comes to
    // coins + 100.
    LocalData::Coins += 50;
    Screen().SetCurrencyDrop(50, 0, 0, 0, true);
    Screen().Show(false);
    AwaitTakeButton();
    Play("wait 0.2");
    // The count has barely begun and the card still shows the plain 50. Taking now must not cut
    // the payment short.
    EXPECT_EQ(TextOf(*Cards()[0], "Amount"), "50");
    Play("tap TakeRoom/Take\nwait 3");
    EXPECT_EQ(TextOf(Named("TopBar"), "BarCurrency"), fmt::format("{} {}", coins + 100, rubies));

    // The same screen is used again for an unlock. Its single page must hold nothing left over
    // from the money, and the coins must not be paid a second time.
    Screen().AddCard("New_Tier|3|1");
    Screen().ShowUnlock();
    EXPECT_EQ(TakeAll(), Texts{"Finer Gear"});
    EXPECT_EQ(LocalData::Coins, coins + 100);
}

TEST_F(RewardScreen, TapsHurryALongStripWhichCanThenBeDraggedBack) {
    Play("open lootbox 4 0 16\nuntil menu open_lootbox\ntap OpenBox\nuntil menu rewards");
    const auto xOf = [](const engine::Object* card) { return engine::LocalToScreen(*card).x; };
    // Each tap in the middle of the screen hurries the strip along. After 15 of them the Take
    // button must be there.
    for (int tap = 0; tap < 15; ++tap) Play("tap 640 360\nwait 0.1");
    Play("wait 0.6");
    ASSERT_TRUE(Named("TakeRoom/Take").Active());
    // The strip stops with its end at the screen's right edge, not with the last card in the middle and bare room
    // beside it.
    EXPECT_NEAR(xOf(Cards().back()), 1280 - 200, 1);

    // Eight drags of 1100 pixels to the right are meant to exceed the strip's length. It must stop
    // with its first card at 640, the middle of a screen 1280 wide.
    for (int drag = 0; drag < 8; ++drag) Play("drag 100 400 1200 400");
    Play("wait 2");
    EXPECT_NEAR(xOf(Cards().front()), 640, 1);
}

TEST_F(RewardScreen, ABoxIsGrantedInFullWithoutCardsAndTheEmptyScreenCloses) {
    // Without the pool no card can be made. The errors that follow are expected, and the box must
    // still be granted.
    PoolsManager::RemovePool(DropPreviewItem::kTemplate);
    const int items = ItemsOwned(), coins = LocalData::Coins;
    ExpectedErrors errors;
    Menus().TapOnOpenedLootboxMenu->SetLootbox(FullBox(), OpenLootboxMenuScript::kNoSlot, true, false);
    // Cleared first, so that finding it true at the end proves that the empty screen reported
    // itself as finished.
    EscHandlerMainMenu::RequiredStuffShown = false;
    Menus().TapOnOpenedLootboxMenu->Show(false);
    Play("until menu open_lootbox\ntap OpenBox\nuntil menu harbor 5\nexpect menu rewards off");
    // The fixed cat and the two random items.
    EXPECT_EQ(ItemsOwned(), items + 3);
    EXPECT_EQ(LocalData::Coins, coins + 2 * 50) << "doubled, though no card shows it";
    EXPECT_TRUE(EscHandlerMainMenu::RequiredStuffShown);
}

// WithDataFolder comes first among the bases, so the folder exists before GameTest is constructed
// with it and outlives the game.
class BoxReports : protected WithDataFolder, public GameTest {
protected:
    BoxReports() : GameTest({.dataFolder = dataFolder}) { Play("include veteran\nuntil menu harbor"); }

    /// Each currency received, as reported: name, amount and kind.
    std::vector<std::string> Accruals() const {
        std::vector<std::string> accruals;
        std::ifstream file(dataFolder / "analytics.jsonl");
        for (std::string line; std::getline(file, line);) {
            const auto record = nlohmann::json::parse(line);
            // The log holds one JSON record per line, and other operations are passed over.
            if (record["operation"] != "currency_accrual") continue;
            const auto& with = record["parameters"];
            accruals.push_back(fmt::format("{} {} {}", record["name"].get<std::string>(), with["amount"].get<int>(),
                                           with["type"].get<std::string>()));
        }
        return accruals;
    }
};

// The doubling is credited with the box, but reported after what the box itself holds, as it is presented.
TEST_F(BoxReports, ABoxsOwnMoneyIsReportedBeforeItsDoubling) {
    Lootbox box = FullBox();
    box.randItemsCount = 0;
    // The menu is not shown at all, so what is reported here comes from SetLootbox alone. The
    // box's two batteries do not appear among the currencies.
    Named("EscHandler")
        .Get<EscHandlerMainMenu>()
        ->TapOnOpenedLootboxMenu->SetLootbox(box, OpenLootboxMenuScript::kNoSlot, false, false);
    Play("wait 0.5");
    EXPECT_THAT(Accruals(), testing::ElementsAre("Piastre 50 earned", "Ruby 7 earned", "Mana 3 earned",
                                                 "Piastre 50 purchased", "Ruby 7 purchased"));
}

// The first pass has the sniper as the first one: the installation lesson is noted and no extra
// item is offered. The second pass has it as a later one, and the two outcomes swap.
TEST_F(RewardScreen, ASlotsBoxLeadsToTheExtraItemUnlessTheFirstSniperIsToBeInstalled) {
    for (const bool firstSniper : {true, false}) {
        LocalData::FirstSniperDropped = !firstSniper;
        LocalData::ShowItemInstallTutor = ItemId::kNone;
        Lootbox box;
        box.secToOpen = 60;
        box.leagueNum = 8;
        box.items = {InventoryScript::DropCat(0, ItemId::kSniper, false)};
        HarborSlot(2) = box;
        Open(box, 2);
        // The slot is already empty while the rewards are still on screen.
        EXPECT_TRUE(HarborSlot(2).IsEmpty());
        EXPECT_EQ(LocalData::ShowItemInstallTutor, firstSniper ? ItemId::kSniper : ItemId::kNone);
        EXPECT_EQ(DropPreviewMenu::OfferAddItemForAd, !firstSniper);
        EXPECT_GE(Menus().GetItemForAd->ItemDropTier, 5);
        // Clears the pending lesson before the rewards are taken, so that it does not carry over
        // into the next pass.
        LocalData::ShowItemInstallTutor = ItemId::kNone;
        TakeAll();
        // The offer lasts for one box and must be withdrawn when the screen closes, whichever way
        // the pass went.
        EXPECT_FALSE(DropPreviewMenu::OfferAddItemForAd);
    }
}

TEST_F(RewardScreen, ACardDescribesItsItemAndForgetsTheLast) {
    // Tiers count from 0 in the data and from 1 in the names of pictures, so tier 7 is shown by
    // airship_ui_t8 and Boosts8. The three slots and the bonus of 1.15, shown as +15%, come from
    // the item as well.
    InventoryItem hull = InventoryScript::DropHull(7, ItemId::kAirship, 3, true);
    hull.rarityType = ItemType::kBerserk;
    hull.rarityBonus = 1.15f;
    Screen().AddCard(hull, true);
    Screen().Show(false);
    Play("wait 1");
    const engine::Object& card = *Cards()[0];
    // A missing object counts as not shown, since a picture may have been taken off the card
    // altogether.
    const auto shows = [&](const char* path) { return card.Find(path) && card.Find(path)->Active(); };
    EXPECT_EQ(TextOf(card, "Bonus"), "+15%");
    EXPECT_EQ(TextOf(card, "Slots/Value"), "3");
    EXPECT_TRUE(shows("Boosts8") && shows("Tier3/Star3/Raised3") && shows("airship_ui_t8"));
    EXPECT_FALSE(shows("Boosts7") || shows("Tier3/Star2/Raised2") || shows("Damage/Value"));

    const InventoryItem cat = InventoryScript::DropCat(0, ItemId::kHarpoon, false);
    // The same card now shows a plain cat. Whatever belonged to the hull has to go: badge, tier,
    // slots and picture.
    card.Get<DropPreviewItem>()->UpdateView(cat, false);
    EXPECT_EQ(TextOf(card, "Damage/Value"), std::to_string(cat.GetDmg() + cat.GetExtraDmg()));
    EXPECT_TRUE(shows("Tier1") && shows("harpoon_ui_t1"));
    EXPECT_FALSE(shows("RareBadge") || shows("Tier3") || shows("Slots/Value") || shows("airship_ui_t8"));

    InventoryItem fused = cat;
    fused.lvl = 2;
    // The gain is shown as the old value plus the difference, not as the new total.
    card.GetInChildren<ItemStatBlock>()->ShowGain(cat, fused);
    EXPECT_EQ(TextOf(card, "Hp/Value"), fmt::format("{} +{}", cat.GetHP(), fused.GetHP() - cat.GetHP()));

    Lootbox box = FullBox();
    box.lvl = 2;
    // For a box the item block is hidden, and the lid follows the box's level, here 2.
    card.Get<DropPreviewItem>()->UpdateView(box);
    EXPECT_TRUE(shows("DetailLid2") && shows("DetailBoxJewels"));
    EXPECT_FALSE(shows("DetailLid0") || shows("DetailWings") || shows("ItemBlock"));
}

TEST_F(BattleTest, RewardsArePresentedWhileTheGameStandsStill) {
    Play("fight hunt\nwait 1");
    const int coins = LocalData::Coins;
    // With the scale at 0, the screen's animations and its Take button must run on real time. The
    // back key must not close it either.
    engine::Time::SetScale(0);
    Ship().EscHandler->dropMenu->SetCurrencyDrop(40, 0, 0, 0, true);
    Ship().EscHandler->dropMenu->Show(false);
    Play("wait 2\nback\ntap TakeRoom/Take\nwait 1\nexpect menu rewards off");
    // The plain 40 were not credited here beforehand, so the rise of 40 is the doubling that the
    // screen adds.
    EXPECT_EQ(LocalData::Coins, coins + 40);
    EXPECT_EQ(PoolsManager::Item(DropPreviewItem::kTemplate)->spawnedCount(), 0);
}

class LootboxOpening : public testing::Test, public engine::Tracked, protected SceneHelpers {};

TEST_F(LootboxOpening, EndingTheProcessAtAnyFrameLeavesTheBoxOrAllThatWasInIt) {
    const TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::vector<std::filesystem::path> remains;
    int itemsBefore = 0;
    {
        // The game runs in a block of its own, so it has ended before its saved copies are loaded
        // below.
        pilot::Pilot pilot({.dataFolder = data});
        const auto play = [&](std::string_view script) { pilot::RunScript(pilot, script, "script"); };
        play("include veteran\nset money float 0\nuntil menu harbor");
        itemsBefore = ItemsOwned();
        HarborSlot(1) = FullBox();
        // Saved before the first copy is made, so that every copy has either the box or its
        // contents.
        InventoryScript::SaveLootboxes();
        // One copy after each step is what a process ended at that frame would leave behind.
        pilot.stepped.Subscribe(*this, [&](double) {
            remains.push_back(folder.Path() / std::to_string(remains.size()));
            std::filesystem::copy(data, remains.back(), std::filesystem::copy_options::recursive);
        });
        // One step before the box is touched gives at least one copy in which it is still full.
        pilot.Step();
        OpenLootboxMenuScript& menu = *Named("OpenLootbox").Get<OpenLootboxMenuScript>();
        menu.SetLootbox(HarborSlot(1), 1, false, false);
        menu.Show(false);
        play("wait 0.2\ntap OpenBox\nwait 2.9\ntap TakeRoom/Take\nwait 0.4");
    }

    std::set<std::tuple<bool, int, int>> states;  // the box is there, items gained, coins
    for (const std::filesystem::path& remainder : remains) {
        // Each copy is loaded like a fresh start: its store is opened first, then the state in
        // memory is dropped, and Init fills it again.
        const platform::KeyValueStore store(remainder);
        ForgetGameState();
        InventoryScript::Init();
        states.emplace(!HarborSlot(1).IsEmpty(), ItemsOwned() - itemsBefore, LocalData::Coins);
    }
    // Two states and no third: the full box with nothing gained, or no box, three items and 100
    // coins. A box gone without its items, or with only 50 coins, would add another state and
    // fail.
    EXPECT_EQ(states, (decltype(states){{true, 0, 0}, {false, 3, 2 * 50}})) << "the doubled coins come with the box";
}

}  // namespace
}  // namespace game
