/*
 * Evaluates small expressions and expands small pieces of markup, then compares the outcome as
 * text. Failures are compared as whole messages, so their wording and line numbers are fixed here
 * too.
 */
#include "engine/core/markup.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Expression, FollowsPrecedenceAndMixesTextWithNumbers) {
    // The variable tier is the text "7", yet it counts as a number. With it, tier / 5 is 1.4, and
    // pick drops the fraction and counts from 0, which gives 'iron'. 100 * 1.5^14 is about 29192.9
    // and rounds to 29193. A doubled brace stands for a literal one.
    const struct {
        const char *text, *expected;
    } cases[] = {
        {"{1 + 2 * 3}", "7"},
        {"{10 - 4 - 3} {-(1 + 1) * 2}", "3 -4"},
        {"ship_t{tier + 1}", "ship_t8"},
        {"{floor(tier / 5)}/{tier % 5}", "1/2"},
        {"{pick(tier / 5, 'wood', 'iron', 'gold')}", "iron"},
        {"{tier lt 5 or order == 'fire' and not tier > 7}", "true"},
        {"{tier == 7.0 ? 'a b' : 'c'}", "a b"},
        {"{round(100 * pow(1.5, 14))}", "29193"},
        {"{{0}", "{0}"},
    };
    for (auto [text, expected] : cases)
        EXPECT_EQ(Substitute(text, {{"tier", "7"}, {"order", "fire"}}, {}), expected) << text;
}

TEST(Markup, RepeatsBranchesAndBindsNames) {
    // The range and the list advance together, and commas separate the list, so "old salt" stays
    // whole. Round 1 gives tom and 1 * 2, round 2 takes the else branch, and round 3 gives kit and
    // 3 * 2.
    const Element root = Expand(ParseMarkup(R"(
        <a><repeat i="1..3" cat="tom, old salt, kit">
            <let twice="{i * 2}"/>
            <if test="i != 2"><b v="{cat}{twice}"/></if><else><b v="{cat}!"/></else>
        </repeat></a>)",
                                            "test.xml"),
                                {});
    std::string values;
    for (const Element& child : root.children) values += child["v"].value + ";";
    EXPECT_EQ(values, "tom2;old salt!;kit6;");
}

TEST(Markup, ErrorsNameFileAndLine) {
    const struct {
        const char *xml, *expected;
    } cases[] = {
        {"<a>\n<b>\n</a>", "test.xml:3: Start-end tags mismatch"},
        {"<a>\n<b x='1'\ny='{z}'/></a>", "test.xml:3: unknown name 'z' in {z}"},
        {"<a x='{1 / 0}'/>", "test.xml:1: division by zero in {1 / 0}"},
        {"<a x='1'\nx='2'/>", "test.xml:2: x=\"2\": it is given twice"},
        {"<a>\n<repeat i='1 2' j='1'/></a>", "test.xml:2: j=\"1\": the lists of a <repeat> differ in length"},
    };
    for (auto [xml, expected] : cases) {
        try {
            // Either call may throw, depending on the case.
            Expand(ParseMarkup(xml, "test.xml"), {});
            ADD_FAILURE() << "accepted " << xml;
        } catch (const ContentError& error) {
            EXPECT_STREQ(error.what(), expected);
        }
    }
}

}  // namespace
}  // namespace engine
