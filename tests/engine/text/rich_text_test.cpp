/*
 * Checks how markup turns into characters with a size, a colour or a sprite, and how UTF-8 is
 * decoded and encoded. What isn't a well-formed tag has to come out as plain text, and malformed
 * bytes as replacement characters, without damage to what follows.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace engine {
namespace {

TEST(RichText, SizesAndColoursNestAndLastWhileOpen) {
    // The percentage counts from the base size: 150% of 20 is 30, not 70.5 from the enclosing 47.
    // The short colour tag is never closed, so it outlasts the size around it, returns after the
    // nested colour and still holds for "f".
    const RichText text =
        ParseRichText("a<size=47>b<size=150%><#0000>c</size><color=#45D250>d</color>e</size></size>f", 20);
    const Color clear{0, 0, 0, 0};
    const struct {
        float size;
        std::optional<Color> color;
    } expected[] = {{20, {}}, {47, {}}, {30, clear}, {47, Color::FromRgb(0x45D250)}, {47, clear}, {20, clear}};

    ASSERT_EQ(text.characters.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(text.characters[i].size, expected[i].size) << "character " << i;
        EXPECT_EQ(text.characters[i].color, expected[i].color) << "character " << i;
    }
}

TEST(RichText, ReadsEverySpellingOfASprite) {
    const struct {
        const char *markup, *picture;
    } cases[] = {
        {R"(<sprite="button_icons" index=3>)", "button_icons/3"},
        {R"(<sprite="button_icons" index="27">)", "button_icons/27"},
        {R"(<sprite="button_icons" index=3/>)", "button_icons/3"},
        {R"(<sprite="button_icons" name="dmg_0_1" />)", "button_icons/dmg_0_1"},
    };
    for (auto [markup, picture] : cases) {
        const RichText text = ParseRichText(markup, 10);
        // A sprite takes the place of one character, which holds an index into the list of
        // sprites.
        ASSERT_EQ(text.characters.size(), 1u) << markup;
        EXPECT_EQ(text.sprites.at(text.characters[0].sprite).picture, picture);
    }
}

TEST(RichText, ShowsWhatIsNoTagAsItStands) {
    for (const char* markup :
         {"<", "a < b > c", "<>", "<#12>", "<#ggg>", "<size=>", "<size=-4>", "<size=nan>", "<size=4px>", "<size=40",
          "<sprite=>", R"(<sprite="a>)", R"(<sprite="a" index=>)", "<blink>"})
        EXPECT_EQ(PlainText(markup), markup);
    // The first < opens no tag, so it stands, and the second must still be tried as the start of
    // one.
    EXPECT_EQ(PlainText("1 <<#f00>2"), "1 <2");
}

TEST(RichText, ALiteralNeverActsAsATag) {
    for (const char* name : {"<#f00>Tom", "<size=900>", "<lt>", "#f00>", R"(<sprite="a" index=1>)", "<<Кот>>"}) {
        // The < in front checks that a literal can't complete a tag begun before it either.
        const std::string markup = "<" + Literal(name) + " wins";
        EXPECT_EQ(PlainText(markup), "<" + std::string(name) + " wins");
    }
    // A line break in a literal becomes a space.
    EXPECT_EQ(PlainText(Literal("two\nlines")), "two lines");
}

TEST(Utf8, MalformedBytesDoNotHarmTheirNeighbours) {
    // A broken sequence gives one U+FFFD and leaves the z beside it whole. C0 BC is an overlong
    // form of <, ED A0 80 a surrogate, and F7 BF BF BF lies beyond U+10FFFF.
    const struct {
        std::string_view bytes;
        std::u32string_view characters;
    } cases[] = {
        {"\x80z", U"\uFFFDz"},   {"\xE7\x8Cz", U"\uFFFDz"},   {"z\xF0\x9F", U"z\uFFFD"},
        {"\xC0\xBC", U"\uFFFD"}, {"\xED\xA0\x80", U"\uFFFD"}, {"\xF7\xBF\xBF\xBF", U"\uFFFD"},
        {"\xFFz", U"\uFFFDz"},
    };
    for (auto [bytes, characters] : cases) EXPECT_EQ(DecodeUtf8(bytes), characters) << testing::PrintToString(bytes);
    EXPECT_EQ(DecodeUtf8("aя猫🐈"), U"aя猫🐈");
    EXPECT_EQ(EncodeUtf8(U"aя猫🐈"), "aя猫🐈");
}

}  // namespace
}  // namespace engine
