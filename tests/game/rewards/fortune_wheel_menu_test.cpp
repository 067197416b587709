#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/ui/image.h"
#include "game/rewards/earned_lootbox.h"
#include "game/rewards/harbor_menus_test.h"
#include "game/rewards/prize_wheel.h"

namespace game {
namespace {

using testing::ElementsAre;

class FortuneWheel : public HarborMenusTest {
protected:
    static PrizeWheel& Wheel() { return *Named("Screens/Wheel").GetInChildren<PrizeWheel>(engine::Include::Inactive); }

    /// The sector whose picture is highest on the screen, and so under the pointer.
    static std::string TopSector() {
        const auto height = [](const auto& sector) { return sector->Find("Prize")->Position().y; };
        return std::ranges::max(Wheel().Sectors(), {}, height)->name;
    }

    static std::map<std::string, int> Possessions() {
        std::map<std::string, int> count{{"coins", LocalData::Coins}, {"rubies", LocalData::Rubies}};
        count["hull"] = static_cast<int>(InventoryScript::hullsInventory.itemsList.size());
        for (const InventoryItem& item : InventoryScript::catsInventory.itemsList)
            ++count[item.IsCat() ? "cat" : "gadget"];
        for (const Lootbox& box : Boxes())
            if (!box.IsEmpty()) ++count[box.name];
        return count;
    }

    void AwaitPrize() {
        ASSERT_TRUE(pilot.WaitUntil([] { return !CustomizationHandler::inFuseProcess; }, 10));
    }
};

TEST_F(FortuneWheel, TheFirstSpinIsFreeAndBringsTheAdvertisementBox) {
    GiveMissions({{"Mission_AdsLootbox_Open", 9}});
    Play("chest 0 0 0");
    Open("OpenWheel", "wheel");
    EXPECT_FALSE(Named("Disc/Gadget").ActiveSelf()) << "in the first league";
    Play("tap Spin\ntap Spin\nwait 1\nback\nwait 1\nexpect menu ad off\nexpect menu wheel on\nuntil menu harbor");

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
    for (int spin = 0; spin < 80 && seen.size() < prizes.size(); ++spin) {
        auto expected = Possessions();
        WatchAd("Spin");
        AwaitPrize();
        const std::string sector = TopSector();
        const auto& [what, amount] = prizes.at(sector);
        expected[what] += amount;
        seen.insert(sector);

        const bool isBox = sector.ends_with("Container");
        Play(isBox ? "until menu harbor" : "take rewards\nuntil menu wheel");
        ASSERT_EQ(Possessions(), expected) << sector;
        if (!isBox) continue;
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
    EXPECT_THAT(names, ElementsAre("MinimumCoins", "Cat", "Coins", "Gadget", "Ruby", "Hull"));
    Play("tap Spin\ntake rewards\nuntil menu wheel");
    EXPECT_TRUE(LocalData::FirstSpinDone);
}

TEST_F(FortuneWheel, ABoxThatFindsNoSlotIsOpenedAtOnce) {
    Open("OpenWheel", "wheel");
    const size_t items = ItemCount();
    Play("tap Spin\nwait 2");
    Boxes().fill(MakeRegularLootbox());
    Play("until menu open_lootbox\ntap OpenBox\ntake rewards\nuntil menu wheel");
    EXPECT_EQ(ItemCount(), items + 5);
    EXPECT_EQ(Possessions()["container"], 4);
}

TEST_F(FortuneWheel, ItsHarborButtonCountsDownToTheDailyResetAndPerformsIt) {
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
