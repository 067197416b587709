/*
 * Spins the prize wheel through the real menus and compares what the player owns before and after.
 * Possessions is the common measure: a snapshot of currencies, items and boxes that can be
 * compared as a whole, so an unexpected extra prize fails as surely as a missing one. The
 * FortuneWheel tests run one game on a veteran's save. FortuneWheelCutShort instead copies the
 * save folder during a spin and later starts a game on each copy.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/ui/image.h"
#include "game/rewards/earned_lootbox.h"
#include "game/rewards/harbor_menus_test.h"
#include "game/rewards/prize_wheel.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using testing::ElementsAre;

// Cats and gadgets share one inventory and are told apart item by item, while boxes are counted
// under their own names. A kind the player has none of gets no entry, except for coins, rubies and
// hulls, which are always listed.
std::map<std::string, int> Possessions() {
    std::map<std::string, int> count{{"coins", LocalData::Coins}, {"rubies", LocalData::Rubies}};
    count["hull"] = static_cast<int>(InventoryScript::hullsInventory.itemsList.size());
    for (const InventoryItem& item : InventoryScript::catsInventory.itemsList) ++count[item.IsCat() ? "cat" : "gadget"];
    for (const Lootbox& box : InventoryScript::lootboxesInventory.lootboxesList)
        if (!box.IsEmpty()) ++count[box.name];
    return count;
}

class FortuneWheel : public HarborMenusTest {
protected:
    // Inactive objects are included, so the wheel is found even while its screen is closed.
    static PrizeWheel& Wheel() { return *Named("Screens/Wheel").GetInChildren<PrizeWheel>(engine::Include::Inactive); }

    /// The sector whose picture is highest on the screen, and so under the pointer.
    static std::string TopSector() {
        const auto height = [](const auto& sector) { return sector->Find("Prize")->Position().y; };
        return std::ranges::max(Wheel().Sectors(), {}, height)->name;
    }

    void AwaitPrize() {
        // A failed assertion here leaves only this helper. The failure is recorded, but the
        // calling test goes on.
        ASSERT_TRUE(pilot.WaitUntil([] { return !CustomizationHandler::inFuseProcess; }, 10));
    }
};

TEST_F(FortuneWheel, TheFirstSpinIsFreeAndBringsTheAdvertisementBox) {
    GiveMissions({{"Mission_AdsLootbox_Open", 9}});
    Play("chest 0 0 0");
    Open("OpenWheel", "wheel");
    EXPECT_FALSE(Named("Disc/Gadget").ActiveSelf()) << "in the first league";
    // The second tap and the press of back come while the wheel turns, and neither may open an
    // advertisement or leave the wheel.
    Play("tap Spin\ntap Spin\nwait 1\nback\nwait 1\nexpect menu ad off\nexpect menu wheel on\nuntil menu harbor");

    // Reading the boxes back from the saved data shows that the prize was stored and not just
    // displayed. The empty third slot shows that the second tap won nothing.
    InventoryScript::LoadLootboxes();
    EXPECT_EQ(Boxes()[1].name, "container_ads");
    EXPECT_EQ(Boxes()[1].randItemsCount, 5);
    EXPECT_EQ(Boxes()[1].secToOpen, 3600);
    EXPECT_TRUE(Boxes()[2].IsEmpty());
    EXPECT_EQ(Missions()[0].Progress, 1);

    Open("OpenWheel", "wheel");
    const auto before = Possessions();
    LeaveAdEarly("Spin");
    Play("wait 7\nexpect menu wheel on");
    EXPECT_EQ(Possessions(), before);
}

TEST_F(FortuneWheel, EverySectorPaysWhatItShowsOnceForAnAdvertisement) {
    LocalData::AvatarLvl = 2;
    // With the free spin used and the first spin done, the coming spins each cost an advertisement
    // and may stop at any sector.
    LocalData::FortuneWheelFreeSpin = false;
    LocalData::FirstSpinDone = true;
    Open("OpenWheel", "wheel");
    const int coins = ShareOfHuntCoins(1);
    const std::map<std::string, std::pair<std::string, int>> prizes{{"MinimumCoins", {"coins", coins}},
                                                                    {"Coins", {"coins", 3 * coins}},
                                                                    {"Ruby", {"rubies", 10}},
                                                                    {"Cat", {"cat", 1}},
                                                                    {"Hull", {"hull", 1}},
                                                                    {"Gadget", {"gadget", 1}},
                                                                    {"Container", {"container", 1}},
                                                                    {"AdsContainer", {"container_ads", 1}}};

    std::set<std::string> seen;
    // Chance picks the sector, so the wheel is spun until all eight have come up, with 80 spins as
    // the limit.
    for (int spin = 0; spin < 80 && seen.size() < prizes.size(); ++spin) {
        auto expected = Possessions();
        WatchAd("Spin");
        // The sector may be read only once the wheel is at rest, since the topmost one changes
        // while it turns.
        AwaitPrize();
        const std::string sector = TopSector();
        const auto& [what, amount] = prizes.at(sector);
        expected[what] += amount;
        seen.insert(sector);

        // Matches both "Container" and "AdsContainer". A box sends the player back to the harbor,
        // while other prizes are collected on the wheel's own screen.
        const bool isBox = sector.ends_with("Container");
        Play(isBox ? "until menu harbor" : "take rewards\nuntil menu wheel");
        ASSERT_EQ(Possessions(), expected) << sector;
        if (!isBox) continue;
        // Frees a slot before the wheel is opened again, because a wheel opened with all slots
        // taken has no box sectors.
        Boxes()[0] = {};
        Open("OpenWheel", "wheel");
    }
    EXPECT_EQ(seen.size(), prizes.size());
}

TEST_F(FortuneWheel, AFullPierLeavesTheBoxesOffAndTheRestFillsTheCircle) {
    Play("include busy_harbor");
    Open("OpenWheel", "wheel");
    std::vector<std::string> names;
    for (const auto& sector : Wheel().Sectors()) {
        names.push_back(sector->name);
        EXPECT_FLOAT_EQ(sector->Find("Edge/Background")->Get<engine::Image>()->fill, 1 / 6.f);
    }
    // These are the eight sectors without the two boxes, so each fills a sixth of the circle.
    EXPECT_THAT(names, ElementsAre("MinimumCoins", "Cat", "Coins", "Gadget", "Ruby", "Hull"));
    Play("tap Spin\ntake rewards\nuntil menu wheel");
    EXPECT_TRUE(LocalData::FirstSpinDone);
}

TEST_F(FortuneWheel, ABoxThatFindsNoSlotIsOpenedAtOnce) {
    Open("OpenWheel", "wheel");
    const size_t items = ItemCount();
    // The wheel was laid out with a slot free, which is gone by the time it spins.
    Boxes().fill(MakeRegularLootbox());
    Play("tap Spin\nwait 5\nexpect menu open_lootbox off\nuntil menu open_lootbox\ntap OpenBox\ntake rewards");
    Play("until menu wheel");
    EXPECT_EQ(ItemCount(), items + 5);
    // All four slots still hold their boxes, so the prize took no slot and its five items went
    // straight to the inventory.
    EXPECT_EQ(Possessions()["container"], 4);
}

/// Ends the game at moments of a spin, and starts it again on what each of them left on disk.
class FortuneWheelCutShort : public testing::Test, protected SceneHelpers {
protected:
    void Start(const std::filesystem::path& data) {
        pilot.reset();
        pilot.emplace(pilot::PilotSettings{.dataFolder = data});
    }
    void Play(std::string_view script) { pilot::RunScript(*pilot, script, "script"); }

    /// Takes notes every half second while the wheel is busy: of the saved game that an end there would leave.
    std::vector<std::filesystem::path> NoteWhileBusy() {
        std::vector<std::filesystem::path> notes;
        // At most 30 notes, or 15 seconds. The copy is made before the wait, so the first one
        // shows the save right after the spin began.
        for (int half = 0; half < 30 && CustomizationHandler::inFuseProcess; ++half) {
            // The number runs on over both calls in the test, so no copy lands in a folder made
            // earlier.
            notes.push_back(folder / fmt::format("ended{}", ++ends));
            std::filesystem::copy(live, notes.back(), std::filesystem::copy_options::recursive);
            Play("wait 0.5");
        }
        EXPECT_FALSE(CustomizationHandler::inFuseProcess);
        return notes;
    }

    // The order of these members matters: live is built from folder, and the game is destroyed
    // before the folder it writes to.
    TempFolder folder;
    const std::filesystem::path live = folder / "live";
    std::optional<pilot::Pilot> pilot;
    int ends = 0;
};

TEST_F(FortuneWheelCutShort, AGameThatEndsWhileTheWheelTurnsKeepsTheSpinOrItsPrize) {
    Start(live);
    Play("include veteran\nuntil menu harbor\nwait 1\ntap OpenWheel\nuntil menu wheel");
    const auto unspun = Possessions();
    Play("tap Spin");
    const auto duringFreeSpin = NoteWhileBusy();
    const auto afterFreeSpin = Possessions();
    ASSERT_EQ(afterFreeSpin.at("container_ads"), 1);

    Play("until menu harbor\nwait 1\ntap OpenWheel\nuntil menu wheel\ntap Spin\nuntil menu ad");
    const float still = Named("Disc").LocalAngle();
    // The notes must start only when the wheel moves after the advertisement. Until then the spin
    // is not yet earned, and a copy would rightly lack the prize.
    for (int frame = 0; frame < 600 && Named("Disc").LocalAngle() == still; ++frame) pilot->Step();
    const auto duringPaidSpin = NoteWhileBusy();
    const auto afterPaidSpin = Possessions();

    for (const auto& ended : duringFreeSpin) {
        Start(ended);
        Play("until menu harbor");
        // A copy may hold the save from before or after the free spin, but nothing in between:
        // flags and prize have to change together.
        const bool spun = !LocalData::FortuneWheelFreeSpin;
        EXPECT_EQ(LocalData::FirstSpinDone, spun) << ended.filename();
        EXPECT_EQ(Possessions(), spun ? afterFreeSpin : unspun) << ended.filename();
    }
    for (const auto& ended : duringPaidSpin) {
        Start(ended);
        Play("until menu harbor");
        // Here no copy may lack the prize, since the advertisement has already been watched when
        // the wheel starts to turn.
        EXPECT_EQ(Possessions(), afterPaidSpin) << ended.filename();
    }
}

TEST_F(FortuneWheel, ItsHarborButtonCountsDownToTheDailyResetAndPerformsIt) {
    // The last reset lies a day less 30 seconds back, so 30 seconds remain. After the start and
    // one second the label shows between 10 and 29, and the 32 seconds waited below go past the
    // reset.
    LocalData::AdsBoxLastResetTime = DateTime::UtcNow() - TimeSpan::Days(1) + TimeSpan::Seconds(30);
    LocalData::AdsTargetIdxForLootbox = 3;
    Play("until menu harbor\nwait 1");
    EXPECT_THAT(TextOf("OpenWheel/Time/Value"), testing::MatchesRegex("[12][0-9]s"));
    EXPECT_EQ(LocalData::AdsTargetIdxForLootbox, 3);
    Play("wait 32");
    EXPECT_EQ(LocalData::AdsTargetIdxForLootbox, 0);
    EXPECT_TRUE(Shown("OpenWheel/Time"));
}

}  // namespace
}  // namespace game
