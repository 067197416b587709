#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/drawable.h"

namespace engine {

/// The key of a localised text. Content that names an unknown one is in error.
struct TextKey {
    std::string name;
};
void Read(const Attribute& source, TextKey& key);

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
void Read(const Attribute& source, TextAlign& align);

/// Rich text, fitted into its object's rectangle or else aligned to the object's position. Its fields may be changed at
/// any time: the text is laid out again when it is next needed. All results are in the object's own space.
class Label : public Drawable {
public:
    /// The cell of one visible character or inline sprite.
    struct Quad {
        std::array<Vec2, 4> corners;  // bottom left, top left, top right, bottom right
        float baseline = 0;
    };

    static void Describe(Type<Label>& type);

    Label();
    ~Label() override;

    /// Each of these two replaces whatever the other has set.
    void SetText(std::string markup);
    void SetKey(std::string textKey);

    /// What it shows, with its tags; `PlainText` strips them.
    const std::string& Markup() const;
    /// Blanks and inline sprites count, tags do not.
    int CharacterCount() const;

    /// Around the lines of text, not the rectangle.
    Rect TextBounds() const;
    /// Around all that is drawn: bent, outlined and with its shadow.
    Rect Bounds() const override;
    /// Even shrunk as far as it may, it sticks out of its rectangle or has to split a word.
    bool Overflows() const;

    /// A line as high as the text, before the character at `index` or after the last one.
    Rect Caret(int index) const;
    /// The index whose caret is nearest to `point`.
    int CaretAt(Vec2 point) const;

    /// Where the characters are drawn, after `Bend`.
    std::vector<Quad> Quads() const;

    void Draw(Painter& painter) override;

    std::string text;
    /// Shown while `text` is empty. It follows a change of language.
    TextKey key;
    /// In the units of the rectangles that the object is in; outside any, in art units, like a sprite.
    float fontSize = 56;
    TextAlign align = TextAlign::Center;
    bool wrap = true;
    float minScale = 0.5f;  // how far it may shrink to fit; 1 forbids it
    float lineSpacing = 1;
    float outline = 0.1f;  // ems
    float shadow = 0;      // ems that a second outline drops
    Color outlineColor = Color::FromRgb(0x2b1d33);
    /// Whose fonts to use, if not the player's language's.
    std::string language;

protected:
    /// A subclass may move, turn and scale each quad. It measures with `TextBounds`, as `Bounds` depends on this.
    virtual void Bend(std::span<Quad> /*quads*/) const {}

private:
    struct Cache;

    void OnFilled() override;
    /// Brings the cache up to date with the fields, the rectangle and the language.
    const Cache& Current() const;
    /// The room on either side that the outline takes from the rectangle.
    float SideMargin() const { return outline * fontSize; }

    std::unique_ptr<Cache> cache;
};

}  // namespace engine
