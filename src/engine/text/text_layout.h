#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/font_code.h"
#include "engine/text/rich_text.h"

namespace engine {

class Font;

/// Where a text goes and how it is set there.
struct TextFrame {
    Rect area;               // along an axis on which it has no size, the text is unbounded and aligned to that point
    Vec2 align{0.5f, 0.5f};  // (0, 0) is bottom left, (1, 1) top right
    FontCode fontCode = FontCode::Default;
    float lineSpacing = 1;  // times the usual distance between baselines
    float minScale = 1;     // how far the text may shrink to fit
    bool wrap = true;

    bool operator==(const TextFrame&) const = default;
};

/// A text broken into lines and placed, with y up.
struct TextLayout {
    /// A line is one em high, split so that capitals, digits and ideographs all sit in its middle.
    static constexpr float kAscent = 0.89f;
    static constexpr float kDescent = 1 - kAscent;
    static constexpr float kSpriteHeight = 1.2f;  // ems

    /// A glyph or an inline sprite. Blanks have none.
    struct Glyph {
        const Font* font = nullptr;  // null for a sprite
        unsigned id = 0;             // in the font, or an index into RichText::sprites
        size_t character = 0;
        Vec2 pen;  // on the baseline
        float advance = 0;
        float size = 0;
    };

    struct Line {
        size_t begin = 0;  // characters
        size_t end = 0;
        float width = 0;  // without the blanks at its end
        float size = 0;   // of its largest character
    };

    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    std::vector<Vec2> carets;  // on the baseline: before each character, and after the last
    Rect bounds;
    float scale = 1;         // below 1 when shrunk to fit
    bool overflows = false;  // even at the least scale it sticks out, or a word had to be split
};

/// `fontSize` gives an empty text its height.
TextLayout LayOutText(const RichText& text, float fontSize, const TextFrame& frame);

}  // namespace engine
