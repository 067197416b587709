/*
 * Plays through the messages that the game opens over its map: the connection message, the consent
 * question, the rating dialog and the feedback form. Most steps are pilot scripts that open a
 * menu, tap a button and wait, after which the tests look at the visible menus, the saved data,
 * the opened links and the files in the data folder. The fixture supplies a store page and a
 * feedback address, which one test takes away again.
 */
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "game/online/online_test.h"
#include "pilot/screen.h"
#include "pilot/targets.h"
#include "platform/crypto/crypto.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Notices : protected WithDataFolder, public GameTest {
protected:
    Notices() : GameTest({.dataFolder = dataFolder}) { Play("include veteran"); }

    // Waits for the map and three seconds more before it opens the menu. Tests that loop call it
    // again for each button.
    void Open(std::string_view id) { Play(fmt::format("until scene Map\nwait 3\nopen menu {}\nwait 1", id)); }
    void ExpectOnlyHarbor() {
        Play("until menu harbor\nwait 1");
        EXPECT_THAT(pilot::VisibleMenus(), ElementsAre("harbor"));
    }
    std::string Analytics() const { return platform::ReadFile(dataFolder / "analytics.jsonl").value_or(""); }

    // Optional so that a test can replace the settings while the game runs; emplace destroys the
    // old ones before it builds the new.
    std::optional<platform::Settings> links{std::in_place,
                                            platform::Settings::Values{{"storePageUrl", "https://example.org/game"},
                                                                       {"feedbackAddress", "crew@example.org"}}};
};

struct TimeAnswer {
    const char* name;
    const char* text;
    bool encrypted;
    /// The way on that the connection message offers.
    const char* button;
};

// GoogleTest finds this by its name and prints the case with it; otherwise it would dump the bytes
// of the struct.
void PrintTo(const TimeAnswer& answer, std::ostream* out) { *out << answer.name; }

class TimeAnswers : public Notices, public testing::WithParamInterface<TimeAnswer> {};

TEST_P(TimeAnswers, LeadAnOutdatedBuildToTheStoreAndAnyOtherToARetry) {
    const TimeAnswer& answer = GetParam();
    // Has to exist before the game first asks for the time, which the script below brings about.
    ScriptedBackend backend;
    if (answer.encrypted)
        backend.AnswerEncrypted(backend::kServerTime, answer.text);
    else
        backend.Answer(backend::kServerTime, {platform::kHttpOk, answer.text});
    Play("until menu connection\nwait 1");
    // Drops the requests made so far, so that the check below sees only those of the next five
    // seconds.
    backend.TakeRequests(backend::kServerTime);
    Play("wait 5");
    const std::string way = answer.button;
    for (const std::string button : {"Update", "RetryConnection"})
        EXPECT_EQ(pilot::Reachable(Named(button)), button == way) << button;
    // An outdated build stops asking, since no answer can help it, while any other failure is
    // tried again without a tap.
    EXPECT_EQ(backend.TakeRequests(backend::kServerTime).empty(), way == "Update") << "asked again meanwhile";
    if (way != "Update") return;

    // The trip to the store and back must not close the message, because the build is still the
    // old one.
    Play("tap Update\nback\nfocus off\nfocus on\nwait 3\nexpect menu connection on");
    EXPECT_THAT(pilot.Device().openedUrls, ElementsAre("https://example.org/game"));
}

// Version 999 is above the game's 124, so the first answer outdates it although it is sound. The
// refusal counts although it is not encrypted; other plain text leads to a retry.
const TimeAnswer kTimeAnswers[] = {
    {"OutgrownBuild", "2030-05-06T07:08:09Z|999", true, "Update"},
    {"RefusedVersion", "ver isnt supported", false, "Update"},
    {"Garbage", "<html>Welcome to the harbor's guest network</html>", false, "RetryConnection"},
};
INSTANTIATE_TEST_SUITE_P(, TimeAnswers, testing::ValuesIn(kTimeAnswers));

TEST_F(Notices, ConsentIsGivenOnlyByItsButtonAndReportedEitherWay) {
    for (auto [button, answer] : {std::pair{"DeclineConsent", false}, {"GiveConsent", true}}) {
        Open("consent");
        Play(fmt::format("tap {}", button));
        ExpectOnlyHarbor();
        EXPECT_EQ(LocalData::GdprConsent, answer);
        // The file keeps the events of both rounds, but each looks for its own value, false or
        // true.
        EXPECT_THAT(Analytics(), HasSubstr(fmt::format(R"("Consent":"{}")", answer)));
    }
}

TEST_F(Notices, TheRateDialogClosesWhenThePlayerReturnsFromALink) {
    for (const char* button : {"RateHigh", "RateLow"}) {
        Open("rate");
        // The first skip is an absence before any link was tapped, and the dialog has to survive
        // it. After the tap it stays until the player has been away and come back.
        Play(fmt::format("skip 1\nexpect menu rate on\ntap {}\nwait 1\nexpect menu rate on\nskip 5", button));
        ExpectOnlyHarbor();
        EXPECT_THAT(Analytics(), HasSubstr(button));
    }
    EXPECT_THAT(pilot.Device().openedUrls,
                ElementsAre("https://example.org/game", "mailto:crew@example.org?subject=Saltwhisker%20feedback"));
}

TEST_F(Notices, EveryAnswerButClosingEndsTheAskingForARating) {
    // Takes away both links. RateHigh then has no page to open, and the dialog has to close
    // without the player leaving the game.
    links.emplace();
    for (auto [button, ends] :
         {std::pair{"Rate/SafeArea/Panel/Close", false}, {"NeverAsk", true}, {"RateHigh", true}}) {
        Open("rate");
        // Needed in each round, since NeverAsk sets the flag and RateHigh would otherwise find it
        // set.
        LocalData::DontRemindRate = false;
        Play(fmt::format("tap {}", button));
        ExpectOnlyHarbor();
        EXPECT_TRUE(LocalData::RateShown);
        EXPECT_EQ(LocalData::DontRemindRate, ends) << button;
    }
}

TEST_F(Notices, OneFeedbackFormSendsOneMailAndGivesOneLootbox) {
    // Counts hulls and cats together, as either may come out of a lootbox.
    const auto items = [] {
        return InventoryScript::hullsInventory.itemsList.size() + InventoryScript::catsInventory.itemsList.size();
    };
    Play("set need_feedback bool true\nuntil menu feedback");
    const size_t before = items();
    Play("tap Letter");
    // Five letters between spaces are too few. Neither the spaces nor the ten bytes of the
    // Cyrillic letters may count towards the length.
    Named("Letter").Get<engine::TextField>()->SetText("  ёжики ");
    EXPECT_FALSE(Named("SendFeedback").Get<engine::Button>()->interactable) << "five letters";

    Play("type !\nwait 0.5\ntap SendFeedback");
    // Sends the form a second time straight after the tap. A second mail or a second box would
    // show up in the checks below.
    Named("Feedback").Send("SendFeedbackEmail");
    Play("until menu open_lootbox\nwait 1\nexpect menu harbor off\ntap OpenBox\nuntil menu rewards\nwait 5\ntap Take");
    ExpectOnlyHarbor();

    // One lootbox holds three items; two boxes would give more.
    EXPECT_EQ(items() - before, 3u);
    EXPECT_FALSE(exists(dataFolder / "outbox/2.eml"));
    const std::string mail = platform::ReadFile(dataFolder / "outbox/1.eml").value();
    // The body begins after the first empty line and is Base64. The player's spaces are still in
    // it, so they are ignored only for the length.
    EXPECT_THAT(platform::FromBase64(mail.substr(mail.find("\r\n\r\n"))).value(),
                testing::StartsWith("  ёжики !\nVer: "));
}

}  // namespace
}  // namespace game
