/*
 * Walks through the shop's cards: coins and boxes for rubies, the pension, the advertisement box
 * and the way to the wheel. Most tests tap through the screens by script and compare rubies, coins
 * and items before and after, while two call the rolls for boxes and pensions directly. Time is
 * moved by skipping seconds or by setting the last pension to a date long past.
 */
#include "game/shop/shop_dialog.h"

#include "game/harbor/customization_handler.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shop/pension.h"
#include "game/shop/shop_lootbox.h"
#include "game/shop/shop_test.h"
#include "game/state/pig_hunt_data.h"

namespace game {
namespace {

TEST_F(ShopTest, RubiesBuyCoinsAndBoxesAndOneTooFewLeadsToTheRubies) {
    const struct {
        const char* button;
        int price, coins, items;
    } wares[] = {{"BuyCoins0", 100, 2000, 0}, {"BuyCoins1", 200, 4000, 0}, {"BuyCoins2", 300, 6000, 0},
                 {"BuyBox0", 250, 0, 8},      {"BuyBox1", 500, 0, 16},     {"BuyBox2", 80, 0, 5},
                 {"BuyBox3", 80, 0, 5}};
    OpenShop();
    for (const auto& [button, price, coins, items] : wares) {
        SCOPED_TRACE(button);
        const int coinsBefore = LocalData::Coins, itemsBefore = std::ssize(Items());
        // One ruby too few must buy nothing and bring the ruby cards within reach; the exact price
        // must then leave zero.
        LocalData::Rubies = price - 1;
        TapOnCard(button);
        Play("wait 1.1\nexpect menu shop on");
        EXPECT_EQ(LocalData::Rubies, price - 1);
        EXPECT_TRUE(pilot::Reachable(Named("BuyRubies0")));

        LocalData::Rubies = price;
        TapOnCard(button);
        items > 0 ? OpenBoxAndTakeAll() : Play("take rewards");
        Play("until menu shop");
        EXPECT_EQ(LocalData::Rubies, 0);
        EXPECT_EQ(std::ssize(Items()), itemsBefore + items);
        // A box brings four times the hunt's piastres whatever it cost, a coin card just its own
        // amount.
        EXPECT_EQ(LocalData::Coins, coinsBefore + (items > 0 ? 4 * int(PigHuntData::PiastresAmount) : coins));
    }
}

TEST_F(ShopTest, BoxesStepDownInTierAndHoldWhatTheyPromise) {
    const struct {
        int box, league, rare;
        std::vector<int> tiers;
    } cases[] = {{0, 1, 2, {1, 1, 0, 0, 0, 0, 0, 0}},
                 {0, 5, 2, {5, 5, 4, 4, 4, 3, 3, 3}},
                 {1, 5, 5, {5, 5, 5, 5, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3}},
                 {2, 5, 1, {5, 4, 4, 3, 3}},
                 {3, 16, 1, {14, 14, 14, 14, 14}}};
    InventoryScript::Init();
    for (const auto& [box, league, rare, tiers] : cases) {
        SCOPED_TRACE(fmt::format("box {} in league {}", box, league));
        LocalData::AvatarLvl = league;
        const std::vector<InventoryItem> items = RollShopLootbox(box).items;
        ASSERT_EQ(items.size(), tiers.size());
        for (int i = 0; i < std::ssize(items); ++i) {
            EXPECT_EQ(items[i].tier, tiers[i]);
            // Items before the index in rare have to be rare and those after it must not be, while
            // the one at the index may be either. With 2, items 0 and 1 are rare, item 2 is left
            // open and the rest are plain.
            EXPECT_TRUE(i == rare || items[i].IsRare() == (i < rare));
            // Boxes 0 and 1 may mix hulls and cats, box 2 holds hulls alone and box 3 cats alone.
            EXPECT_TRUE(box < 2 || (box == 2 ? items[i].IsHull() : items[i].IsCat()));
            EXPECT_TRUE(!items[i].IsHull() || items[i].GetActiveSlotsCount() >= 2);
        }
    }
}

TEST_F(ShopTest, AnAnchorSectionWinsOverADuePensionOnce) {
    LocalData::LastPensionTime = DateTime::FromDate(2000, 1, 1);
    // The anchor is used up by the first opening, so the second one goes to the pension, which is
    // still due.
    ShopDialog::anchorSection = ShopDialog::kRubiesSection;
    OpenShop();
    Play("wait 3");
    EXPECT_TRUE(pilot::Reachable(Named("BuyRubies1")));
    Play("back");
    OpenShop();
    Play("wait 3");
    EXPECT_TRUE(pilot::Reachable(Named("ClaimPension")));
}

TEST_F(ShopTest, TheWheelTakesTheShopsPlace) {
    OpenShop();
    Play("tap OpenWheel\nuntil menu wheel\nback\nuntil menu harbor\nexpect menu shop off");
}

TEST_F(ShopTest, TheTutorialLeadsToTheFirstPensionAndOnToTheFuse) {
    LocalData::PensionTutorComplete = LocalData::HullFuseTutorComplete = false;
    LocalData::Rubies = 500;
    Play("read dialog\ntap hand\nuntil menu shop\ntap BuyBox2\nback\ntap hand");
    // BuyBox2 costs 80 and could be paid for, so the full 500 shows that the tutorial let neither
    // that tap nor the way back through.
    EXPECT_EQ(LocalData::Rubies, 500);
    EXPECT_TRUE(LocalData::PensionTutorComplete);
    EXPECT_EQ(LocalData::Coins, 2 * 300) << "doubled as soon as the box is given";
    EXPECT_EQ(Items().size(), 1u + 6);
    const auto isTwin = [](const InventoryItem& hull) { return hull.GetId() == LocalData::PlayerShipSetup->ShipId; };
    // The player's own hull counts as one, so the pension has to bring another with the same ID
    // before the hull fuse tutorial starts.
    EXPECT_GE(std::ranges::count_if(Items(), isTwin), 2);
    EXPECT_TRUE(std::ranges::any_of(Items(), [](const InventoryItem& item) { return item.IsCat() && item.IsRare(); }));

    OpenBoxAndTakeAll();
    Play("read dialog\nread dialog\nuntil menu shipyard");
    EXPECT_TRUE(EscHandlerMainMenu::InHullFuseTutorial);
}

TEST_F(ShopTest, ThePensionComesEveryTwelveHoursOfTheServersClock) {
    LocalData::LastPensionTime = DateTime::FromDate(2000, 1, 1);
    OpenShop();
    Play("wait 3\ntap ClaimPension");
    OpenBoxAndTakeAll();
    EXPECT_EQ(Items().size(), 1u + 6);

    // Leaves five seconds on the timer, of which the wait takes about one; the pattern below
    // allows 03 to 05 for the frames in between.
    Play(fmt::format("until menu shop\nskip {}\nwait 1", *PensionSecondsLeft() - 5));
    EXPECT_FALSE(Named("ClaimPension").Active());
    EXPECT_THAT(TextOf("CardPension/Till/Timer/Value"), testing::ContainsRegex("0[345]s$"));
    Play("wait 6");
    EXPECT_TRUE(Named("ClaimPension").Active());

    Play("network off\nskip 60\nwait 2");
    EXPECT_EQ(TextOf("CardAds/Note/ResetTime"), "");
    // The first retry is made offline and changes nothing; the second, with the network back,
    // restores both cards.
    TapOnCard("RetryPension");
    Play("wait 2\nnetwork on\ntap RetryPension\nwait 2");
    EXPECT_THAT(TextOf("CardAds/Note/ResetTime"), testing::EndsWith("s")) << "the advertisement card catches up too";
    Play("tap ClaimPension");
    // Six more items are counted although this box has not been opened.
    EXPECT_EQ(Items().size(), 1u + 12);
}

TEST_F(ShopTest, EachPensionWithoutARareItemMakesTheNextLikelier) {
    InventoryScript::Init();
    LocalData::AvatarLvl = 7;
    for (int claim = 0; claim < 30; ++claim) {
        // Read first, because TakePension changes it: a miss at 10 leaves 20, a miss at 20 leaves
        // 30, and a rare item puts it back to 10.
        const int chance = LocalData::RareItemInPensionChance;
        const std::vector<InventoryItem> items = TakePension(false, DateTime::UtcNow()).items;
        EXPECT_EQ(LocalData::RareItemInPensionChance, items.front().IsRare() ? 10 : chance + 10);
        // Only the first item may be rare, so the count is 1 or 0 along with it.
        EXPECT_EQ(std::ranges::count_if(items, &InventoryItem::IsRare), items.front().IsRare());
        EXPECT_EQ(std::ranges::count(items, 4, &InventoryItem::tier), 6);
    }
}

TEST_F(ShopTest, TheAdvertisementBoxGetsDearerUntilMidnight) {
    // Starts an advertisement from the given button; the default wait sees it through, while
    // "back" closes it early and must not count.
    const auto watch = [this](const std::string& button, const char* meanwhile = "wait 4") {
        Play(fmt::format("tap {}\nuntil menu ad\n{}\nwait 2.5", button, meanwhile));
        EXPECT_FALSE(CustomizationHandler::inFuseProcess);
    };
    OpenShop();
    watch("WatchForBox", "back");
    EXPECT_EQ(TextOf("CardAds/Note/Count/Value"), "Watched: 0/1");
    watch("WatchForBox");
    Play("expect menu harbor on");
    EXPECT_EQ(Boxes()[0].name, "container_ads");

    // The second box asks for two advertisements: one watched and one closed early make 1/2, the
    // next one watched pays, and the one after that counts as 1/3.
    watch("AdBox");
    watch("AdBox", "back");
    EXPECT_EQ(TextOf("AdBox/Count/Value"), "1/2");
    EXPECT_TRUE(Boxes()[1].IsEmpty());
    watch("AdBox");
    EXPECT_FALSE(Boxes()[1].IsEmpty());
    watch("AdBox");
    EXPECT_EQ(TextOf("AdBox/Count/Value"), "1/3");

    OpenShop();
    // A whole day takes in a midnight from any starting time, and both the count and the target
    // fall back.
    Play("skip 86400\nwait 2");
    EXPECT_EQ(TextOf("CardAds/Note/Count/Value"), "Watched: 0/1");

    // Index 9 stands for a target of ten, so one more advertisement pays. The new target is ten
    // again, which shows that the price stops rising there.
    LocalData::AdsTargetIdxForLootbox = LocalData::AdvContainerProgress = 9;
    watch("WatchForBox");
    EXPECT_EQ(TextOf("AdBox/Count/Value"), "0/10");

    LocalData::AdvContainerProgress = 9;
    watch("AdBox");
    EXPECT_FALSE(Named("AdBox").Active()) << "with every slot taken";
    OpenShop();
    EXPECT_FALSE(Named("CardAds").Active());
}

TEST_F(ShopTest, AnAdvertisementBoxWithNowhereToGoIsOpenedAtOnce) {
    OpenShop();
    Play("tap WatchForBox\nuntil menu ad");
    // The slots have to be filled while the advertisement runs, since the card is hidden when they
    // are full beforehand.
    Boxes().fill({.secToOpen = 3600, .name = "container"});
    OpenBoxAndTakeAll();
    Play("until menu shop");
    EXPECT_EQ(Items().size(), 1u + 5);
}

}  // namespace
}  // namespace game
