/*
 * Follows a rewarded advertisement from the request to its single outcome, and checks that the
 * reward, the menu locks and the analytics agree however it ends. An offer reports through three
 * callbacks, which the fixture turns into counters and a list of outcomes. The service can be made
 * to ignore loads or showings, after which a test sends the reports itself, in the order it wants.
 * The last two tests cover consent and interstitials.
 */
#include "game/harbor/customization_handler.h"
#include "game/online/notification_handler.h"
#include "game/online/online_test.h"
#include "game/shell/music_controller_script.h"
#include "game/shell/ui_top_panel.h"
#include "game/shop/ad_offer.h"
#include "game/shop/ads_handler.h"
#include "platform/ads/stand_in_advertisements.h"
#include "platform/files/files.h"

namespace game {
namespace {

using platform::AdReport;
using testing::ElementsAre;
using testing::IsEmpty;

/// The stand-in, but as unreliable as a real service on demand.
class FlakyAdvertisements : public platform::StandInAdvertisements {
public:
    void Load(const platform::AdUnit& unit) override {
        // A failing load is silent: the test must send LoadFailed itself through Tell.
        if (!failsToLoad) StandInAdvertisements::Load(unit);
    }
    void Show(const platform::AdUnit& unit, const std::string& placement) override {
        if (!showsNothing) StandInAdvertisements::Show(unit, placement);
    }
    void Tell(AdReport report) { reported.Raise(platform::AdFormat::Rewarded, report); }

    bool failsToLoad = false, showsNothing = false;
};

// WithDataFolder has to stay the first base, because bases are built in order and GameTest is
// given its dataFolder.
class Advertisements : protected WithDataFolder, public GameTest {
protected:
    Advertisements() : GameTest({.dataFolder = dataFolder}) {}

    void OpenHarbor() { Play("include veteran\nuntil menu harbor"); }
    void Watch() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(offer.Watch(AdPlacement::kWheelSpin));
        // Both flags are raised for as long as the advertisement is pending, and ExpectMenusFree
        // checks that both are lowered again.
        EXPECT_TRUE(CustomizationHandler::inFuseProcess && NotificationHandler::PauseForAds);
    }
    static void ExpectMenusFree() {
        EXPECT_FALSE(CustomizationHandler::inFuseProcess || NotificationHandler::PauseForAds);
        EXPECT_TRUE(MusicControllerScript::instance->menuMusic->IsPlaying());
    }
    int FinishesReported() const {
        // A file not yet written reads as no records, hence a count of 0.
        const std::string records = platform::ReadFile(dataFolder / "analytics.jsonl").value_or("");
        const std::string finish = R"("AdsFinished":"WheelSpin")";
        int count = 0;
        for (size_t at = records.find(finish); at != std::string::npos; at = records.find(finish, at + 1)) ++count;
        return count;
    }

    FlakyAdvertisements service;
    int earnings = 0;
    std::vector<bool> outcomes;
    int loads = 0;
    // The callbacks write to the counters above, so the offer is declared after them: it is built
    // last and destroyed first.
    AdOffer offer{[this] { ++earnings; }, [this](bool finished) { outcomes.push_back(finished); }, [this] { ++loads; }};
};

TEST_F(Advertisements, OnlyOneWatchedToItsEndPays) {
    OpenHarbor();
    // Leaving by the back key must close only the advertisement, without also opening the exit
    // menu.
    for (const char* leave : {"tap AdSheet/SafeArea/Panel/Close", "back"}) {
        Watch();
        Play(fmt::format("until menu ad\n{}\nwait 2\nexpect menu ad off\nexpect menu exit off", leave));
        ExpectMenusFree();
    }
    EXPECT_EQ(FinishesReported(), 0);

    Watch();
    // A second request while one is pending is refused and adds no outcome, which is why the list
    // below has three entries for four calls.
    EXPECT_FALSE(offer.Watch(AdPlacement::kWheelSpin));
    Play("until menu ad\nwait 6\nexpect menu ad off");
    EXPECT_THAT(outcomes, ElementsAre(false, false, true));
    EXPECT_EQ(earnings, 1);
    EXPECT_TRUE(FinishesReported() == 1 && AdOffer::Ready());
    ExpectMenusFree();
}

TEST_F(Advertisements, TheRewardIsKeptAtOnceButShownOnThePlayersReturn) {
    OpenHarbor();
    Watch();
    Play("focus off\nwait 6");
    // Earning and outcome are separate callbacks: the first comes while the player is away, the
    // second waits for focus.
    EXPECT_EQ(earnings, 1);
    EXPECT_THAT(outcomes, IsEmpty());
    Play("focus on\nwait 1");
    EXPECT_THAT(outcomes, ElementsAre(true));
}

TEST_F(Advertisements, AScreenThatGivesWayMeanwhileLeavesNoLockAndPaysNoOther) {
    OpenHarbor();
    // It shares the counters with the first offer, so a payment by either one would show.
    AdOffer other([this] { ++earnings; }, [this](bool finished) { outcomes.push_back(finished); }, [this] { ++loads; });
    Watch();
    other.Listen();
    offer.StopListening();
    Play("wait 6");
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_EQ(earnings, 0);
    EXPECT_EQ(loads, 1) << "the other screen still listens";
    ExpectMenusFree();
}

TEST_F(Advertisements, AFailedLoadIsTriedAgainAfterThreeSeconds) {
    // Set before the harbor opens, so that no load made on the way there can succeed.
    service.failsToLoad = true;
    OpenHarbor();
    offer.Listen();
    EXPECT_FALSE(offer.Watch(AdPlacement::kWheelSpin));
    ExpectMenusFree();

    // Loading must work again before the failure is reported, as the retry that follows is the one
    // expected to succeed.
    service.failsToLoad = false;
    service.Tell(AdReport::LoadFailed);
    // Checks at 2.8 and 3.2 seconds bracket the three-second delay.
    pilot.Wait(2.8f);
    EXPECT_FALSE(AdOffer::Ready());
    pilot.Wait(0.4f);
    EXPECT_TRUE(AdOffer::Ready());
    EXPECT_EQ(loads, 1);
}

TEST_F(Advertisements, AFailedShowingAndALateOrRepeatedRewardEachEndInOneOutcome) {
    OpenHarbor();
    service.showsNothing = true;
    for (const auto& reports :
         {std::vector{AdReport::DisplayFailed}, {AdReport::Hidden, AdReport::Rewarded, AdReport::Rewarded}}) {
        Watch();
        for (AdReport report : reports) service.Tell(report);
        pilot.Wait(2);
        ExpectMenusFree();
    }
    EXPECT_THAT(outcomes, ElementsAre(false, true));
    EXPECT_EQ(earnings, 1);
    EXPECT_EQ(FinishesReported(), 1) << "a reward reported twice is counted once";
}

TEST_F(Advertisements, TheServiceFollowsTheConsentToggle) {
    LocalData::GdprConsent = true;
    OpenHarbor();
    EXPECT_TRUE(service.HasConsent());
    // Starting from consent given, passing true ends with it withdrawn, so the argument is not the
    // new consent.
    engine::Scenes::Get().Find<UiTopPanel>()->ToggleGdpr(true);
    EXPECT_FALSE(service.HasConsent());
}

TEST_F(Advertisements, APayingPlayerSeesNoInterstitial) {
    OpenHarbor();
    AdsHandler::LoadInterstitial();
    pilot.Step();
    // The paying case goes first and must leave the one loaded advertisement unused. That it then
    // appears for the other player shows that payment, not a missing load, held it back.
    for (bool paid : {true, false}) {
        LocalData::PaidUser = paid;
        AdsHandler::ShowInterstitial("Anywhere");
        Play(paid ? "wait 1\nexpect menu ad off" : "until menu ad 1");
    }
}

}  // namespace
}  // namespace game
