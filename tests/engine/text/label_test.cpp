/*
 * Checks how a label lays out its text, finds the caret and follows its fields, its rectangle and
 * the language. Most numbers rest on one measure: at font size 10 without an outline, each 猫 is 10
 * units wide.
 */
#include "engine/text/label.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/assets.h"
#include "engine/engine_test.h"
#include "engine/render/renderer.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/localization.h"
#include "support/expected_errors.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LabelTest : public EngineTest {
protected:
    static Label& AddLabel(const std::string& attributes) {
        return *AddScene("<Label name='Label' " + attributes + "/>").GetInChildren<Label>();
    }
};

TEST_F(LabelTest, FollowsItsFieldsAndItsRectangle) {
    Label& label = AddLabel("text='猫猫猫猫' fontSize='10' outline='0'");
    // Four glyphs are 40 units wide, so the left edge is at -20, or -0.2 in the world at 100 art
    // units to one.
    EXPECT_NEAR(label.TextBounds().min.x, -0.2f, 1e-5f) << "in the world it is centred and in art units";

    RectTransform& frame = label.Owner().Add<RectTransform>();
    frame.SetSize({100, 10});
    EXPECT_EQ(label.TextBounds(), (Rect{{-20, -5}, {20, 5}}));
    // Plain field writes must show in the next query. One glyph against the right edge of a 100
    // wide frame covers 40 to 50.
    label.align = TextAlign::Right;
    label.text = "猫";
    EXPECT_EQ(label.TextBounds(), (Rect{{40, -5}, {50, 5}}));
    EXPECT_FALSE(label.Overflows());
    frame.SetSize({4, 10});
    EXPECT_TRUE(label.Overflows());
}

TEST_F(LabelTest, FindsTheCaretUnderAPoint) {
    // A width of 30 breaks the five glyphs into three and two. The top left corner is at the
    // origin, so y runs downwards into negative values.
    Label& label =
        AddLabel("text='猫猫猫猫猫' size='30 100' pivot='top left' align='top left' fontSize='10' outline='0'");
    const struct {
        Vec2 point;
        // The caret goes to the nearest glyph edge, so 14 gives 1 and 16 gives 2. Points outside
        // the text go to its start or end.
        int index;
    } cases[] = {{{-50, 50}, 0}, {{14, -5}, 1}, {{16, -5}, 2}, {{1, -18}, 3}, {{500, -500}, 5}};
    for (auto [point, index] : cases) EXPECT_EQ(label.CaretAt(point), index) << point.x;
    EXPECT_NEAR(Distance(label.Caret(4).Center(), {10, -17.5f}), 0, 1e-4f);

    label.text = "";
    // An index past the end is accepted, and an empty text still has a caret of full height.
    EXPECT_FLOAT_EQ(label.Caret(7).Size().y, 10);
}

TEST_F(LabelTest, EveryScriptOfTheSpecimenFitsAndIsBatched) {
    const Object& scene = Scenes::Get().Add("Text", LoadMarkup("scenes/Text.xml"));
    Step();
    for (const Label* label : scene.GetAllInChildren<Label>()) EXPECT_FALSE(label->Overflows()) << label->Owner().name;
    EXPECT_LE(Renderer::Get().Measure().drawCalls, 10);
}

TEST_F(LabelTest, AKeyFollowsTheLanguageAndMustExist) {
    const TempFolder root;
    for (auto [language, word] : {std::pair("en", "Fish"), {"de", "Fisch"}}) {
        std::filesystem::create_directories(root / "text" / language);
        std::ofstream(root / "text" / language / "a.txt") << "fish = " << word;
    }
    Assets::SetRoots({root.Path()});

    Label& label = AddLabel("key='fish'");
    // One quad for each letter: four for Fish, five for Fisch.
    EXPECT_EQ(label.Quads().size(), 4u);
    Localization::SetLanguage("de");
    EXPECT_EQ(label.Quads().size(), 5u);
    label.SetText("");
    EXPECT_EQ(label.Markup(), "");

    ExpectedErrors errors;
    Guarded([] { AddScene("\n<Label name='Label' key='fsih'/>"); });
    EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("test.xml:2: ")));
}

}  // namespace
}  // namespace engine
