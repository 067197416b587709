/*
 * Checks nicknames at three levels: the tidying and checking functions alone, the form where a
 * name is typed, and the screens that later show it. The form's fixture opens it over a league
 * fight with no saved name, and its tests read labels, saved values and the analytics file.
 * Several names look like markup tags, because a player's name must appear letter for letter and
 * never be taken as formatting.
 */
#include "game/shell/nickname.h"

#include "engine/core/strings.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/text/rich_text.h"
#include "engine/ui/geometry.h"
#include "game/online/online_test.h"
#include "pilot/screen.h"
#include "platform/files/files.h"

namespace game {
namespace {

TEST(Nickname, IsTidiedAndChecked) {
    using enum NicknameFault;
    // Spaces at both ends go, the wide U+3000 included, and each inner space becomes an
    // underscore, so two give two. Length counts letters, not bytes: the Cyrillic name has 15
    // letters in 30 bytes and passes, while 16 Latin letters are too many and the two of "Al" too
    // few.
    const struct {
        const char *typed, *tidied;
        NicknameFault fault;
    } cases[] = {
        {" Old  Tom\u3000", "Old__Tom", None},
        {"ЁжикАяёЁжикАяёЯ", "ЁжикАяёЁжикАяёЯ", None},
        {"\\£€[]-~<#>", "\\£€[]-~<#>", None},
        {"  Al  ", "Al", Length},
        {"   ", "", Length},
        {"SixteenLettersXX", "SixteenLettersXX", Length},
        {"Tom,", "Tom,", Characters},
        {"Zoé", "Zoé", Characters},
        {"A😺", "A😺", Characters},
    };
    for (const auto& [typed, tidied, fault] : cases) {
        EXPECT_EQ(TidyNickname(typed), tidied);
        // The check gets the expected text rather than the tidied result, so a fault in one
        // function does not disturb the verdict on the other.
        EXPECT_EQ(CheckNickname(tidied), fault) << typed;
    }
}

// WithDataFolder stands first among the bases because bases are built in order, and GameTest's
// constructor already needs dataFolder.
class NicknameForm : protected WithDataFolder, public GameTest {
protected:
    NicknameForm() : GameTest({.dataFolder = dataFolder}) {
        Play("include veteran\nfight league\nwait 1");
        // The name is cleared before the form opens, so that the field starts empty and shows its
        // hint.
        LocalData::Nickname = "";
        Play("open menu nickname\nuntil menu nickname");
    }

    static const std::string& TextOf(std::string_view label) { return Named(label).Get<engine::Label>()->Markup(); }

    /// How many records the analytics services have taken of a step of the form.
    size_t Reports(const std::string& step) const {
        const std::string records = platform::ReadFile(dataFolder / "analytics.jsonl").value();
        // The services write a step in two different shapes, and a record counts once if it has
        // either. The quote after the step keeps a longer step name from matching.
        return std::ranges::count_if(engine::Split(records, '\n'), [&](std::string_view record) {
            return record.find("\"Progress:Nick_Input:" + step + '"') != record.npos ||
                   record.find(R"({"NickInput":")" + step + "\"}") != record.npos;
        });
    }
};

TEST_F(NicknameForm, RefusesABadNameAndLetsThePlayerTypeOn) {
    EXPECT_EQ(engine::Time::Scale(), 0);
    Play("type A\ntap ConfirmNickname");
    EXPECT_EQ(TextOf("NicknameError"), engine::Localize("error_nick_too_short"));

    // "Al" is still too short, so the error stays. The comma makes it three characters and the
    // error goes, though a comma is not allowed: characters are judged only on confirming.
    Play("type l\nwait 0.3");
    EXPECT_TRUE(Named("NicknameError").Active());
    Play("type ,\nwait 0.3");
    EXPECT_FALSE(Named("NicknameError").Active());

    Play("tap ConfirmNickname");
    EXPECT_EQ(TextOf("NicknameError"), engine::Localize("error_wrong_characters"));
    EXPECT_EQ(LocalData::Nickname.Get(), "");
    // Going back twice must not close the form, as no valid name has been given yet.
    Play("back\nwait 0.4\nback\nexpect menu nickname on");
    EXPECT_EQ(Reports("NickInputComplete"), 0u);
}

TEST_F(NicknameForm, TheCaretStandsBeforeTheHintAndThenAfterWhatIsTyped) {
    const auto textOf = [](std::string_view name) {
        const engine::Object& label = Named(name);
        const engine::Rect bounds = label.Get<engine::Label>()->TextBounds();
        // Text bounds are in the label's own space, so both corners are converted to the screen,
        // where the caret is measured too.
        return engine::Rect{engine::LocalToScreen(label, bounds.min), engine::LocalToScreen(label, bounds.max)};
    };
    const auto caret = [] { return engine::LocalToScreen(Named("NicknameField/Typed/Caret")).x; };
    constexpr float kPixel = 1;
    EXPECT_LE(caret(), textOf("NicknameField/Hint").min.x + kPixel);
    Play("type Tom");
    EXPECT_NEAR(caret(), textOf("NicknameField/Typed").max.x, kPixel);
}

TEST_F(NicknameForm, SavesTheNameShowsItLiterallyAndLeadsToTheWinScreen) {
    Play("type <#f00>Old Tom");
    // The Enter key must confirm the name just as the button does.
    pilot.Send({.kind = engine::InputEvent::Kind::Key, .key = engine::Key::Enter});
    Play("expect saved nickname <#f00>Old_Tom\nexpect saved nick_inpt_shown true\nuntil menu win 1");
    // PlainText drops working tags, so "<#f00>" survives here only if the label's markup has it
    // escaped.
    EXPECT_EQ(engine::PlainText(TextOf("BarNickname")), "<#f00>Old_Tom");
}

TEST_F(NicknameForm, ReportsItsFirstShowingOnlyButEveryNameToFourServices) {
    Play("type Tom\ntap ConfirmNickname\nuntil menu win");
    // Nothing is typed this time, so confirming works only if the form opens with the saved name.
    // Two confirmations to four services make 8 records, while the start stays at 4.
    Play("open menu nickname\nuntil menu nickname\ntap ConfirmNickname");
    EXPECT_EQ(Reports("NickInputStart"), 4u);
    EXPECT_EQ(Reports("NickInputComplete"), 8u);
}

class NicknamesLikeTags : public GameTest {
protected:
    static constexpr const char *kOurs = "<#f00>Tom</b>", *kTheirs = "<size=900%><lt>Kit";

    static void ExpectBothAreReadOn(const char* screen) {
        for (const char* name : {kOurs, kTheirs})
            EXPECT_THAT(pilot::DescribeScreen(), testing::HasSubstr(name)) << screen;
    }
};

TEST_F(NicknamesLikeTags, AreShownLiterallyFromTheLeagueTableToTheWinScreen) {
    Play(fmt::format("include veteran\nset nickname text {}\nuntil menu harbor\nwait 2", kOurs));
    // The rivals are renamed by reference, in the list itself, and before the league table opens,
    // so that the table and the later screens show these names.
    for (ShipSetupData& rival : BackendCommunicationHandler::instance->LeagueHighscorePlayers())
        rival.NickName = kTheirs;

    Play("tap League\nuntil menu map\nwait 0.5\ntap League1\nuntil menu league_table\nwait 2");
    ExpectBothAreReadOn("league table");
    Play("tap TableFight\nuntil menu versus\nwait 1");
    ExpectBothAreReadOn("versus");
    Play("win\ntake rewards\nlose\nuntil menu win\nwait 3");
    ExpectBothAreReadOn("win");
}

}  // namespace
}  // namespace game
