/*
 * Checks what it costs to hurry a chest and how its countdown runs. The chest is set up by script
 * before the harbor appears, and its remaining seconds are then read straight from the inventory.
 * The countdown belongs to the open harbor, while time spent away is taken from the server.
 */
#include "game/harbor/harbor_test.h"
#include "game/harbor/harbor_ui_script.h"
#include "game/rewards/lootbox_harbor_chest.h"

namespace game {
namespace {

using Chests = HarborTest;

// 1830 s and 99360 s fall half way between two prices, where the even one is taken.
TEST(SpeedupPrice, RisesAlongThreeStretchesAndBeyond) {
    // From one day to a week the price climbs from 260 to 1000, which is 740 for six days, and six
    // days more add 740 again. So 99360 s, 12960 s past the day, comes to 260 + 18.5 = 278.5 and
    // is taken as 278.
    const struct {
        int seconds, rubies;
    } cases[] = {{0, 1},     {61, 1},      {600, 4},     {1800, 10},   {1830, 10},     {3600, 20},     {5400, 25},
                 {9000, 36}, {86400, 260}, {90000, 265}, {99360, 278}, {604800, 1000}, {1123200, 1740}};
    for (auto [seconds, rubies] : cases)
        EXPECT_EQ(LootboxHarborChest::GetSpeedupPrice(seconds), rubies) << seconds << " s left";
}

TEST_F(Chests, TheLastSecondWaitsForTheHarbor) {
    Play("chest 1 0 0 5\nuntil menu harbor\nback\nwait 10\nexpect menu open_lootbox off");
    // Ten seconds pass under the exit question, twice what the box needs, yet the count stops at
    // 1.
    EXPECT_EQ(Box(1).secLeftToOpen, 1);
    Play("tap Stay\nuntil menu open_lootbox 2");
    EXPECT_TRUE(Box(1).IsEmpty());
}

TEST_F(Chests, RedrawingNeitherHurriesNorHoldsTheCount) {
    Play("chest 0 0 0 600\nuntil menu harbor");
    const int before = Box(0).secLeftToOpen;
    for (int i = 0; i < 20; ++i) {
        Named("Harbor").Get<HarborUIScript>()->RefreshLootboxes(false);
        pilot.Wait(0.25f);
    }
    // Twenty rounds of 0.25 s make 5 s. A redraw that counted by itself would take more, and one
    // that restarted the running second would take nothing.
    EXPECT_EQ(Box(0).secLeftToOpen, before - 5);
}

TEST_F(Chests, OnlyTheServersClockShortensABox) {
    ScriptedBackend backend;
    const DateTime started = DateTime::ParseIso("2030-05-06T07:08:09Z").value();
    Play("chest 0 0 0");
    Box(0).openingStartTime = started.Pack();
    InventoryScript::SaveLootboxes();
    // The device's clock jumps a whole day each time, while the server reports only serverAge
    // since the start. The box must follow the server.
    const auto awayUntil = [&](TimeSpan serverAge) {
        backend.AnswerEncrypted(backend::kServerTime, (started + serverAge).ToIso() + "|1");
        pilot.Skip(TimeSpan::Days(1).TotalSeconds());
        ASSERT_TRUE(pilot.WaitUntil([] { return BackendCommunicationHandler::instance->TimeSynced(); }, 600));
    };
    Play("until menu harbor 600");

    awayUntil(TimeSpan::Minutes(1));
    Play("wait 3.1\nexpect menu open_lootbox off");
    // One minute of the hour is gone, and the 3.1 s in the harbor take 3 s more.
    EXPECT_EQ(Box(0).secLeftToOpen, 59 * 60 - 3);

    awayUntil(TimeSpan::Hours(2));
    Play("until menu open_lootbox 2");
}

TEST_F(Chests, AFullPierIsPointedOutOnceAndOnlyConfirmingSailsOn) {
    Play(R"(include busy_harbor
            until menu harbor
            tap Adventure
            until menu no_place
            back
            wait 1
            expect menu adventure_map off
            tap Adventure
            until menu adventure_map 1
            back
            until menu harbor
            open menu no_place
            wait 0.5
            tap SailAnyway
            until menu adventure_map 1)");
}

}  // namespace
}  // namespace game
