/*
 * Types into a TextField through input events and compares the confirmed text, what the label
 * shows and the counts of changes and submissions. The constructor taps the field, so each test
 * starts with it focused and empty, and Write and Press reach it until the focus goes.
 */
#include "engine/ui/text_field.h"

#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "ui_test.h"

using namespace engine;

namespace {

class TextFieldTest : public UiTest {
protected:
    TextFieldTest() {
        AddCanvas(R"(
            <TextField name="Field" size="800 200" label="Text" placeholder="Hint">
              <Label name="Text" anchor="fill" align="left"/>
              <Label name="Hint" anchor="fill" text="Name"/>
            </TextField>)");
        Field().changed.Subscribe(Field(), [this] { ++changes; });
        Field().submitted.Subscribe(Field(), [this] { ++submits; });
        Tap(At("Field"));
    }

    static TextField& Field() { return *Named("Field").Get<TextField>(); }
    static std::string Shown() { return PlainText(Named("Text").Get<Label>()->Markup()); }

    void Write(std::string text) { Send({.kind = Kind::Text, .text = std::move(text)}); }
    void Press(std::initializer_list<Key> keys) {
        for (const Key key : keys) Send({.kind = Kind::Key, .key = key});
    }

    int changes = 0, submits = 0;
};

TEST_F(TextFieldTest, EditsWholeCharactersAtTheCaret) {
    Press({Key::Backspace, Key::Delete, Key::Left, Key::Right});
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(Named("Hint").Active());

    Write("Котик");
    // Left and Backspace take the и, Home and Delete the К. These letters are two bytes each in
    // UTF-8, so a caret that moved by bytes would split them. With the two writes that makes four
    // changes.
    Press({Key::Left, Key::Backspace, Key::Home, Key::Delete});
    Write("£");
    EXPECT_EQ(Field().Text(), "£отк");
    EXPECT_EQ(changes, 4);
    EXPECT_FALSE(Named("Hint").Active());

    Tap(At("Field") + Vec2{390, 0});
    Write("!");
    EXPECT_EQ(Field().Text(), "£отк!");
}

TEST_F(TextFieldTest, APasteIsCleanedCutToTheLimitAndShownLiterally) {
    Field().limit = 10;
    Write("<#f00>\r\nЖ\tabcdef");
    // The line break and the tab are dropped, and the limit counts characters, not bytes: six for
    // the colour tag, then Ж, a, b and c.
    EXPECT_EQ(Field().Text(), "<#f00>Жabc");
    EXPECT_EQ(Shown(), "<#f00>Жabc");
}

TEST_F(TextFieldTest, ACompositionIsShownButCountsOnlyOnceConfirmed) {
    Write("a");
    Send({.kind = Kind::Composition, .text = "ねこ"});
    // While a composition is open these keys change neither text and submit nothing.
    Press({Key::Backspace, Key::Enter});
    EXPECT_EQ(Shown(), "aねこ");
    EXPECT_EQ(Field().Text(), "a");
    EXPECT_EQ(submits, 0);

    // The confirmed text takes the place of the composition.
    Write("猫");
    EXPECT_EQ(Shown(), "a猫");
}

TEST_F(TextFieldTest, EnterSubmitsOneLineAndBreaksMany) {
    Press({Key::Enter});
    Field().multiline = true;
    Write("a");
    Press({Key::Enter});
    Write("b");
    // Only the first Enter submits; the one after multiline is set becomes the line break.
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(Shown(), "a\nb");
}

TEST_F(TextFieldTest, TheKeyboardGoesWithATapElsewhereAndWithTheField) {
    EXPECT_EQ(Host::typingArea, Rect::Around({1280, 720}, {800, 200}));
    Tap({10, 10});
    Write("lost");
    EXPECT_FALSE(Host::typingArea);
    EXPECT_EQ(Field().Text(), "");

    Field().Focus();
    EXPECT_TRUE(Host::typingArea);
    Named("Field").Destroy();
    Step();
    EXPECT_FALSE(Host::typingArea);
}

}  // namespace
