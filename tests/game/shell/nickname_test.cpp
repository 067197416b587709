#include "game/shell/nickname.h"

#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/text/rich_text.h"
#include "game/game_test.h"
#include "game/state/local_data.h"

namespace game {
namespace {

TEST(Nickname, IsTidiedAndChecked) {
    using enum NicknameFault;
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
        EXPECT_EQ(CheckNickname(tidied), fault) << typed;
    }
}

class NicknameForm : public GameTest {
protected:
    NicknameForm() {
        Play("include veteran\nfight league\nwait 1");
        LocalData::Nickname = "";
        Play("open menu nickname\nuntil menu nickname");
    }

    static const std::string& TextOf(std::string_view label) { return Named(label).Get<engine::Label>()->Markup(); }
};

TEST_F(NicknameForm, RefusesABadNameAndLetsThePlayerTypeOn) {
    EXPECT_EQ(engine::Time::Scale(), 0);
    Play("type A\ntap ConfirmNickname");
    EXPECT_EQ(TextOf("NicknameError"), engine::Localize("error_nick_too_short"));

    Play("type l\nwait 0.3");
    EXPECT_TRUE(Named("NicknameError").Active());
    Play("type ,\nwait 0.3");
    EXPECT_FALSE(Named("NicknameError").Active());

    Play("tap ConfirmNickname");
    EXPECT_EQ(TextOf("NicknameError"), engine::Localize("error_wrong_characters"));
    EXPECT_EQ(LocalData::Nickname.Get(), "");
    Play("back\nwait 0.4\nback\nexpect menu nickname on");
}

TEST_F(NicknameForm, SavesTheNameShowsItLiterallyAndLeadsToTheWinScreen) {
    Play("type <#f00>Old Tom");
    pilot.Send({.kind = engine::InputEvent::Kind::Key, .key = engine::Key::Enter});
    Play("expect saved nickname <#f00>Old_Tom\nexpect saved nick_inpt_shown true\nuntil menu win 1");
    EXPECT_EQ(engine::PlainText(TextOf("BarNickname")), "<#f00>Old_Tom");
}

}  // namespace
}  // namespace game
