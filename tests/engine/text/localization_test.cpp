/*
 * Checks how texts are read from one folder per language, looked up, filled with values and
 * compared between languages. The fixture points the assets at a temporary folder, so each test
 * writes the files it needs before it looks anything up; reported errors gather in a list that
 * each test compares in full.
 */
#include "engine/text/localization.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/text/text_check.h"
#include "support/expected_errors.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class Texts : public testing::Test {
protected:
    Texts() { Assets::SetRoots({root.Path()}); }

    void Write(std::string_view path, std::string_view contents) {
        const std::filesystem::path file = root / "text" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << contents;
    }

    static auto Error(const char* place, const char* fault) { return AllOf(HasSubstr(place), HasSubstr(fault)); }

    TempFolder root;
    ExpectedErrors errors;
};

TEST_F(Texts, FollowTheLanguageAndFallBackToEnglish) {
    Write("en/a.txt", "# Greetings\n\nhello = Ahoy\r\nsum  =  1 + 1 = 2\\n#2\\s\n");
    Write("en/b.txt", "bye = Farewell");
    Write("ja/a.txt", "hello = やあ");
    struct : Tracked {
        std::vector<std::string> greetings;
    } listener;
    Localization::LanguageChanged().Subscribe(listener, [&] { listener.greetings.push_back(Localize("hello")); });

    // Only a real change is announced: the first "en" and the repeated "ja" stay silent. There are
    // no texts for "pt", so its greeting comes from English.
    for (const char* code : {"en", "ja", "ja", "pt", "ja"}) Localization::SetLanguage(code);

    EXPECT_THAT(listener.greetings, ElementsAre("やあ", "Ahoy", "やあ"));
    EXPECT_EQ(Localization::CurrentFontCode(), FontCode::Japanese);
    EXPECT_EQ(Localize("bye"), "Farewell");
    // A line splits at its first equals sign, so the later one stays in the text, as does a # that
    // doesn't begin the line. The escape \s keeps a space at the end.
    EXPECT_EQ(Localize("sum"), "1 + 1 = 2\n#2 ");
    EXPECT_EQ(Localize("nothing"), "nothing");
    EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("unknown text key 'nothing'")));
}

TEST_F(Texts, PlaceholdersAreFilledOnceInAnyOrder) {
    Write("en/a.txt", "sank = {1} sank {0}, {1}! {x} {");
    // The value put in for {1} looks like a placeholder itself and must not be filled again. What
    // isn't a numbered placeholder stays without an error.
    EXPECT_EQ(Localize("sank", 3, "{0}"), "{0} sank 3, {0}! {x} {");
    EXPECT_THAT(errors.messages, ElementsAre());
    EXPECT_EQ(FormatText("{0} of {1}", 3), "3 of {1}");
    EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("no value for {1}")));
}

TEST_F(Texts, TheCheckNamesEachFaultWithItsFileAndLine) {
    Write("en/a.txt", "won = <#f00>{0} beat {1}\nprice = {0} coins\nred = <#f00>Red\nlost = Lost\n");
    // The line without an equals sign is the third because the file begins with an empty one. The
    // slash text is reported for its backslash only, not as missing in ru as well.
    Write("en/b.txt", "\nwon = Again\nno equals sign\nslash = a\\\nbroken = <size=big>\n");
    Write("ru/a.txt",
          "won = {1} <#f00>проиграл {0}\nprice = Монеты\nred = <#0f0>Красный\nbroken = 🐈\xFF\nspare = Ещё\n");

    // The Russian "won" swaps its placeholders and moves the colour, which is no fault. Its
    // "broken" has two on one line: a character reported by its code and a stray byte.
    CheckAllLanguages();

    EXPECT_THAT(
        errors.messages,
        UnorderedElementsAre(Error("en/b.txt:2", "already at text/en/a.txt:1"), Error("en/b.txt:3", "key = text"),
                             Error("en/b.txt:4", "backslash"), Error("en/b.txt:5", "no known tag"),
                             Error("en/a.txt:4", "'lost' is missing in ru"), Error("ru/a.txt:2", "{0}"),
                             Error("ru/a.txt:3", "<#f00>"), Error("ru/a.txt:4", "U+1F408"),
                             Error("ru/a.txt:4", "not UTF-8"), Error("ru/a.txt:5", "unknown key 'spare'")));
}

}  // namespace
}  // namespace engine
