/*
 * Checks where lines break, how text is wrapped, aligned and shrunk, which font draws it and how
 * glyph outlines grow. Most tests send markup through LayOut, which parses it at size 10 and lays
 * it out in a frame, so the expected numbers can be worked out by hand.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/text/font_library.h"
#include "engine/text/line_breaks.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr float kSize = 10;

TextLayout LayOut(std::string_view markup, const TextFrame& frame = {}) {
    return LayOutText(ParseRichText(markup, kSize), kSize, frame);
}

float WidthOf(std::string_view markup) { return LayOut(markup).bounds.Size().x; }

TEST(LineBreaks, FollowEachScriptAndKeepNumbersWhole) {
    const struct {
        const char *markup, *pieces;
    } cases[] = {
        {"Ahoy, sea-cat!", "Ahoy, |sea-|cat!"},
        {"Feu ! Go", "Feu ! |Go"},
        {"「猫」だ。ちょっと", "「猫」|だ。|ちょっ|と"},
        {"고양이 선장", "고양이 |선장"},
        {"won 1 250 000 coins", "won |1 250 000 |coins"},
        {R"(pay <sprite="s" index=1> 50 or <sprite="s" index=0>9 <sprite="s" index=2> now)",
         "pay |￼ 50 |or |￼9 |￼ |now"},
        {"a <nobr>b c</nobr> d <nobr>e f", "a |b c |d |e f"},
    };
    for (auto [markup, pieces] : cases) {
        const RichText text = ParseRichText(markup, kSize);
        const std::vector<Break> breaks = FindLineBreaks(text);
        std::u32string marked;
        for (size_t i = 0; i < breaks.size(); ++i) {
            marked += text.characters[i].code;
            // Every value but Never gives a bar, so the table shows where a line may end, not
            // whether it must.
            if (breaks[i] != Break::Never) marked += '|';
        }
        EXPECT_EQ(EncodeUtf8(marked), pieces);
    }
}

TEST(TextLayout, WrapsAtTheLastBreakThatFits) {
    // Ideographs are exactly one em wide.
    const struct {
        const char* markup;
        // One past the last character of each line, counting spaces and newlines. Three trailing
        // spaces hang past the width, so that line ends at 6; a final newline opens an empty line,
        // hence the second 5.
        std::vector<size_t> lineEnds;
        // A line holds three ideographs. Four under nobr are cut after the third, and one of size
        // 50 still gets its own line; both overflow.
        bool overflows;
    } cases[] = {
        {"猫猫猫猫猫猫猫", {3, 6, 7}, false},
        {"猫猫猫。", {2, 4}, false},
        {"猫猫猫   猫", {6, 7}, false},
        {"猫\n\n猫\n", {2, 3, 5, 5}, false},
        {"<nobr>猫猫猫猫", {3, 4}, true},
        {"<size=50>猫猫", {1, 2}, true},
        {"", {0}, false},
    };
    for (const auto& [markup, lineEnds, overflows] : cases) {
        const TextLayout layout = LayOut(markup, {.area = {{0, 0}, {30, 0}}});
        std::vector<size_t> ends;
        for (const TextLayout::Line& line : layout.lines) ends.push_back(line.end);
        EXPECT_EQ(ends, lineEnds) << markup;
        EXPECT_EQ(layout.overflows, overflows) << markup;
    }
}

TEST(TextLayout, AlignsTheBlockAndEachLine) {
    const struct {
        // The block is 20 wide, as the space before the newline does not count, and 22.5 high: a
        // line of 10 plus a step of 12.5. Centred in 100 it starts at 40 and 38.75, its second
        // line at 45.
        Vec2 align, corner;
        float secondLineX;
    } cases[] = {{{0, 1}, {0, 77.5f}, 0}, {{0.5f, 0.5f}, {40, 38.75f}, 45}, {{1, 0}, {80, 0}, 90}};
    for (auto [align, corner, secondLineX] : cases) {
        const TextLayout layout = LayOut("猫猫 \n猫", {.area = {{0, 0}, {100, 100}}, .align = align});
        EXPECT_EQ(layout.bounds, (Rect{corner, corner + Vec2{20, 22.5f}})) << align.x;
        EXPECT_EQ(layout.glyphs.back().pen.x, secondLineX);
        EXPECT_FLOAT_EQ(layout.glyphs.front().pen.y - layout.glyphs.back().pen.y, 12.5f);
        EXPECT_EQ(layout.carets.back(), (layout.glyphs.back().pen + Vec2{kSize, 0}));
    }
}

TEST(TextLayout, ShrinksNoFurtherThanItMust) {
    const float word = WidthOf("Schatzkiste");
    const struct {
        const char* markup;
        Vec2 room;
        bool wrap;
        // Six ideographs wrap into two lines, 22.5 high, so a room of 18 needs 18 / 22.5 = 0.8.
        // Four unwrapped in a room of 10 would need 0.25, but stop at minScale and overflow.
        float scale;
        bool overflows;
    } cases[] = {
        {"Schatzkiste", {word, 10}, true, 1, false},  {"Schatzkiste", {word * 0.8f, 100}, true, 0.8f, false},
        {"猫猫猫猫", {30, 100}, false, 0.75f, false}, {"猫猫猫猫猫猫", {30, 18}, true, 0.8f, false},
        {"猫猫猫猫", {10, 100}, false, 0.5f, true},
    };
    for (auto [markup, room, wrap, scale, overflows] : cases) {
        const TextLayout layout = LayOut(markup, {.area = {{}, room}, .minScale = 0.5f, .wrap = wrap});
        EXPECT_NEAR(layout.scale, scale, 0.005f) << markup;
        EXPECT_EQ(layout.overflows, overflows) << markup;
    }
}

TEST(Fonts, EachLanguageDrawsItsOwnFormOfASharedCharacter) {
    const auto glyph = [](const char* text, FontCode code) { return LayOut(text, {.fontCode = code}).glyphs.at(0); };
    EXPECT_NE(glyph("骨", FontCode::Japanese).id, glyph("骨", FontCode::SimplifiedChinese).id);
    EXPECT_NE(glyph("骨", FontCode::TraditionalChinese).id, glyph("骨", FontCode::SimplifiedChinese).id);
    // Glyph 0 is the one a font shows for a character it lacks.
    EXPECT_NE(glyph("한", FontCode::Default).id, 0u);
    EXPECT_EQ(glyph("7", FontCode::Korean).font, glyph("Ж", FontCode::Default).font);
}

TEST(Fonts, AMissingFontIsFatalAndNamesItsPackage) {
    const auto withoutFonts = [] {
        setenv("FONTCONFIG_SYSROOT", "/nonexistent", 1);
        try {
            FontFor('a', FontCode::Default);
        } catch (const FatalError& error) {
            // The expected text is matched against stderr, so the message must be written before
            // the exit.
            Warn("{}", error.what());
            std::exit(1);
        }
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, in which no font is open yet
    EXPECT_EXIT(withoutFonts(), testing::ExitedWithCode(1), "install the package fonts-comfortaa");
}

TEST(GlyphBitmap, AnOutlineIsRoundAndClosesSmallCounters) {
    const GlyphBitmap ring{0, 3, 3, 3, {255, 255, 255, 255, 0, 255, 255, 255, 255}};
    const GlyphBitmap outline = Dilate(ring, 4.5f);
    const auto at = [&](int x, int y) { return outline.At(x - outline.left, y + outline.top - ring.top); };
    EXPECT_EQ(at(1, 1), 255);
    EXPECT_EQ(at(-4, 1), 255);
    // Column -5 lies 5 from the nearest filled pixel, so a radius of 4.5 covers half of it; the
    // corner at (-4, -4) is about 5.7 away and stays empty.
    EXPECT_NEAR(at(-5, 1), 128, 2);
    EXPECT_EQ(at(-4, -4), 0);
}

}  // namespace
}  // namespace engine
