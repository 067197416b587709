/*
 * Buys ruby packs and pack offers through a store whose replies the tests can withhold, delay or
 * repeat, and checks that goods arrive once and only after a confirmed purchase. The fixture
 * drives the screens by script and reads the outcome from the saved state and from the store's own
 * record of requests and completions. The later tests start the game several times on one data
 * folder, so that purchases have to survive a restart, a late report and a damaged save.
 */
#include "game/shell/dialogs_menu.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shop/shop_test.h"
#include "platform/files/files.h"
#include "platform/purchases/stand_in_store.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

/// The stand-in, but as slow and as repetitive as a real store on demand.
class WaywardStore : public platform::StandInStore {
public:
    void Initialize(std::vector<platform::Product> catalogue) override {
        if (reachable) StandInStore::Initialize(std::move(catalogue));
    }
    void InitiatePurchase(std::string_view productId) override {
        // The request is noted before the store decides whether to answer, so a silent store still
        // shows what it was asked.
        asked.emplace_back(productId);
        if (answers) StandInStore::InitiatePurchase(productId);
    }
    // Completions are recorded here and not passed on to the base class.
    void Complete(const std::string& transactionId) override { completed.push_back(transactionId); }
    void Report(const std::string& productId, const std::string& transactionId) {
        // Raises the event with no request before it, as for a purchase from an earlier run.
        // Find's result is dereferenced unchecked, so the product has to be one the store knows.
        purchased.Raise({productId, transactionId, *Find(productId)});
    }

    bool reachable = true, answers = true;
    std::vector<std::string> asked, completed;
};

class Purchases : public ShopTest {
protected:
    void OpenOffer() { Play("until menu harbor\ntap Offer\nuntil menu starter_pack"); }

    /// Each as "ID/TIER", with a star if it is rare.
    static std::vector<std::string> Inventory() {
        std::vector<std::string> names;
        for (const InventoryItem& item : Items())
            names.push_back(fmt::format("{}/{}{}", item.GetId(), item.tier, item.IsRare() ? "*" : ""));
        return names;
    }

    WaywardStore store;
};

TEST_F(Purchases, EachRubyPackPaysOnlyWhenConfirmed) {
    OpenShop();
    // The increment in the button's name makes pack a count from one for the rest of the pass: the
    // first pass taps BuyRubies0 with pack at 1 and cancels by button, the second has 2 and goes
    // back instead.
    for (int pack = 0; const int rubies : {150, 500, 1200, 2500, 6500, 14000}) {
        const std::string button = fmt::format("BuyRubies{}", pack++);
        LocalData::Rubies = 0;
        TapOnCard(button);
        Play(
            fmt::format("until menu store\n{}\nwait 1\nexpect menu shop on", pack % 2 ? "tap CancelPurchase" : "back"));
        EXPECT_EQ(LocalData::Rubies, 0) << button;
        // Checked before this pass confirms anything, so it is false in the first pass and true
        // once an earlier pack was paid for.
        EXPECT_EQ(LocalData::PaidUser, pack > 1);

        Play("tap " + button + "\nuntil menu store\ntap ConfirmPurchase\ntake rewards\nuntil menu shop");
        EXPECT_EQ(LocalData::Rubies, rubies) << button;
        // One completion for each confirmed purchase, and none for the cancelled ones.
        EXPECT_EQ(std::ssize(store.completed), pack);
    }
}

// One row of expectations. A boughtBefore of -1 marks no pack as bought, rubies and coins are the
// amounts before the box doubles them, and items are written as Purchases::Inventory writes them.
struct Offer {
    int league, boughtBefore;
    const char *product, *price, *oldPrice;
    int rubies, coins;
    std::vector<std::string> items;
};

// GoogleTest finds this by its name and signature and shows the product for a parameter instead of
// its raw bytes.
void PrintTo(const Offer& offer, std::ostream* out) { *out << offer.product; }

class PackOffers : public Purchases, public testing::WithParamInterface<Offer> {};

TEST_P(PackOffers, GrantTheirGoodsOnlyWhenConfirmed) {
    const Offer& offer = GetParam();
    LocalData::AvatarLvl = offer.league;
    if (offer.boughtBefore >= 0) LocalData::SetIsStarterPurchased(offer.boughtBefore, true);
    OpenOffer();
    EXPECT_EQ(TextOf("BuyPack/Caption"), offer.price);
    EXPECT_EQ(TextOf("OldPrice"), offer.oldPrice);
    Play("tap BuyPack\nuntil menu store\ntap CancelPurchase\nwait 1");
    EXPECT_EQ(Items().size(), 1u);

    Play("tap BuyPack\nuntil menu store\ntap ConfirmPurchase\nuntil menu open_lootbox");
    // Once for the cancelled purchase and once for the confirmed one.
    EXPECT_THAT(store.asked, ElementsAre(offer.product, offer.product));
    // The goods are in the inventory as soon as the box appears, before it is opened. A superset
    // is asked for because the player's first item is there too.
    EXPECT_THAT(Inventory(), IsSupersetOf(offer.items));
    // Its box doubles the money, and that is granted with the rest.
    EXPECT_EQ(LocalData::Rubies, 2 * offer.rubies);
    EXPECT_EQ(LocalData::Coins, 2 * offer.coins);

    OpenBoxAndTakeAll();
    Play("until menu harbor\nexpect saved visible_spec_pack -1");
    // Still the first item and the pack's four: opening the box shows the goods and adds nothing
    // to them.
    EXPECT_EQ(Items().size(), 1u + 4);
    EXPECT_FALSE(Named("Offer").Active());
}

const Offer kOffers[] = {
    {1, -1, "starter", "5.99 USD", "12 USD", 50, 0, {"1/3", "1000/3", "1001/3", "1002/3"}},
    {3, -1, "specPackDiscountId", "5.99 USD", "15 USD", 100, 500, {"1000/5*", "1001/5*", "1002/5", "1003/5"}},
    {4, 1, "specPacId", "7.99 USD", "16 USD", 100, 0, {"0/6", "1000/6", "1002/6*", "1003/6*"}},
};
INSTANTIATE_TEST_SUITE_P(Shop, PackOffers, testing::ValuesIn(kOffers));

class GermanShop : public ShopTest {
protected:
    GermanShop() : ShopTest({.language = "de"}) {}
};

TEST_F(GermanShop, WritesPricesWithADecimalComma) {
    Play("until menu harbor\ntap Offer\nuntil menu starter_pack");
    EXPECT_EQ(TextOf("BuyPack/Caption"), "5,99 USD");
    EXPECT_EQ(TextOf("OldPrice"), "12 USD");
    Play("back\nuntil menu harbor\ntap AddCurrency\nuntil menu shop");
    EXPECT_EQ(TextOf("RubyPrice0"), "0,99 USD");
}

TEST_F(Purchases, APackBoughtOnArrivalLetsTheChainOfScreensGoOn) {
    LocalData::CatFuseTutorCompleteSent = true;
    // The fixture marks this dialog as complete. Forgetting it brings the dialog back, and the
    // offer then opens without a tap on its button.
    DialogsMenu::ForgetComplete("before_starter_tutor");
    Play("read dialog");
    Play("until menu starter_pack\ntap BuyPack\nuntil menu store\ntap ConfirmPurchase\nwait 2\nexpect menu harbor off");
    OpenBoxAndTakeAll();
    Play("until menu harbor\nexpect menu starter_pack off");
    EXPECT_TRUE(EscHandlerMainMenu::RequiredStuffShown);
}

TEST_F(Purchases, AnOfferClosesWhenItsHourIsUpButNotUnderTheCheckout) {
    OpenOffer();
    Play("skip 3600\nwait 2\nexpect menu starter_pack off\nexpect menu harbor on");
    OpenOffer();
    // The checkout opens some nine seconds before the hour is up and is still open at 3606
    // seconds, when the offer would otherwise have closed.
    Play("skip 3590\nwait 1\ntap BuyPack\nwait 15\nexpect menu starter_pack on\ntap ConfirmPurchase");
    OpenBoxAndTakeAll();
    EXPECT_EQ(Items().size(), 1u + 4);
}

TEST_F(Purchases, AStoreOutOfReachIsTriedAgainAndASlowOneIsAskedOnce) {
    store.reachable = store.answers = false;
    OpenShop();
    // The store took no catalogue, so the card shows a price of another form than the store's,
    // which ends in USD.
    EXPECT_EQ(TextOf("RubyPrice0"), "0.99$");
    TapOnCard("BuyRubies0");
    store.reachable = true;
    // The store is made reachable before the failure is raised, so that the next attempt, due
    // within the wait below, succeeds.
    store.initializeFailed.Raise();
    Play("wait 3.5\ntap BuyRubies0\nwait 1\ntap BuyRubies0");
    // Three taps in all, one of them before the store came up, leave a single request.
    EXPECT_THAT(store.asked, ElementsAre("pack1"));
}

TEST(PurchasesAcrossRuns, WhatIsReportedLateAndTwiceIsGrantedOnce) {
    // The folder outlives the runs, while each run has a pilot and a store of its own, so what
    // passes from one to the next goes through the saved data.
    const TempFolder folder;
    const auto run = [&](const auto& session) {
        pilot::Pilot pilot({.dataFolder = folder / "data"});
        WaywardStore store;
        store.answers = false;
        session([&](std::string_view script) { pilot::RunScript(pilot, script, "script"); }, store);
    };
    const auto catCount = [] { return InventoryScript::catsInventory.itemsList.size(); };

    // The first run ends with the purchase asked for and unanswered.
    run([](const auto& play, WaywardStore&) {
        play(
            "include veteran\nset current_avatar_lvl int 2\nset before_starter_tutor_dlg_complete bool true\n"
            "until menu harbor\ntap Offer\nuntil menu starter_pack\ntap BuyPack");
    });
    // By the time the store answers, another pack is on offer and the player is at sea.
    run([&](const auto& play, WaywardStore& store) {
        play(
            "set current_avatar_lvl int 4\nset dont_remind_rate bool true\nset visible_spec_pack int 3\nfight "
            "hunt\nwait 1");
        store.Report("specPackDiscountId", "late");
        store.Report("pack1", "rubies");
        play("wait 0.1");
        EXPECT_THAT(store.completed, ElementsAre("late", "rubies"));
        // Both purchases are completed while the player is still at sea, but the cats are held
        // back until a later screen.
        EXPECT_EQ(catCount(), 0u);
    });
    run([&](const auto& play, WaywardStore& store) {
        play("until menu open_lootbox");
        // The same transaction IDs again: they are completed a second time but must add no rubies
        // and no cats.
        store.Report("specPackDiscountId", "late");
        store.Report("pack1", "rubies");
        // The pack's 100 rubies, doubled by its box, and the 150 of the other purchase.
        play("expect saved ruby 350\ntap OpenBox\ntake rewards\nuntil menu harbor\nwait 2\nexpect menu harbor on");
        EXPECT_THAT(store.completed, ElementsAre("late", "rubies"));
        EXPECT_EQ(catCount(), 3u);
        // The purchase is booked to the pack it was made for, not to number 3, which was on offer
        // when the report came.
        EXPECT_TRUE(LocalData::GetIsStarterPurchased(1));
        EXPECT_FALSE(LocalData::GetIsStarterPurchased(3));
    });
}

TEST(PurchasesAcrossRuns, RubiesBoughtOutliveADamagedSaveAndAreNotGrantedAgain) {
    constexpr size_t kPage = 1024;  // bytes, as the saved game has them
    const TempFolder folder;
    const auto data = folder / "data";
    std::vector<std::string> transactions;
    {
        // Each run has its own block, so that its pilot is gone before the next one opens the
        // folder and before the save is overwritten.
        pilot::Pilot pilot({.dataFolder = data});
        pilot::RunScript(pilot, "include veteran\nset ruby float 7\nuntil menu harbor", "a run before");
    }
    {
        pilot::Pilot pilot({.dataFolder = data});
        WaywardStore store;
        pilot::RunScript(pilot, "until menu harbor\ntap AddCurrency\nuntil menu shop", "buying");
        ShopTest::TapOnCard(pilot, "BuyRubies0");
        pilot::RunScript(pilot, "until menu store\ntap ConfirmPurchase\ntake rewards\nuntil menu shop\nwait 5",
                         "buying");
        ASSERT_EQ(LocalData::Rubies, 157);
        // Copied out because the store ends with this block and the last run needs the ID.
        transactions = store.completed;
    }
    std::string bytes = platform::ReadFile(data / "save.db").value();
    ASSERT_GT(bytes.size(), 3 * kPage);
    // Overwrites bytes 1024 to 3071, the second and third pages, and keeps the first page and the
    // file's length. The check above makes sure that the range lies within the file.
    bytes.replace(kPage, 2 * kPage, 2 * kPage, '\x55');
    ASSERT_TRUE(platform::ReplaceFile(data / "save.db", bytes));

    pilot::Pilot pilot({.dataFolder = data});
    WaywardStore store;
    pilot::RunScript(pilot, "until menu harbor\nexpect saved ruby 157.0", "after the damage");
    EXPECT_TRUE(std::filesystem::exists(data / "save.db.damaged-1"));
    ASSERT_EQ(transactions.size(), 1u);
    // A second grant of the 150 rubies would make 307 of the 157.
    store.Report("pack1", transactions[0]);
    pilot::RunScript(pilot, "wait 2\nexpect menu rewards off\nexpect saved ruby 157.0", "the store again");
}

}  // namespace
}  // namespace game
