/*
 * Breaks a styled text into lines, shrinks it if it must, and places its glyphs in a frame. The
 * constructor measures the characters once at full size, and wrapping then only adds up those
 * advances. If the full size does not fit, a binary search wraps the text at several scales. Lines
 * are placed before glyphs, because a glyph's position is relative to the caret of its character.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/text/font_library.h"
#include "engine/text/line_breaks.h"

namespace engine {
namespace {

using Glyph = TextLayout::Glyph;
using Line = TextLayout::Line;

constexpr float kLineHeight = 1.25f;     // ems from baseline to baseline
constexpr float kSpriteMargin = 0.06f;   // ems on either side
constexpr float kFitTolerance = 1.001f;  // a text must fit a rectangle that was made from its own size
// Seven halvings narrow the range to 1/128 of its width: between 0.5 and 1, to within 0.004.
constexpr int kFitSteps = 7;
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// Lines at the text's full size.
struct Wrapping {
    std::vector<Line> lines;
    Vec2 size;
    bool splitsWord = false;
};

/// Shapes the text once. Shrinking it is then the same as wrapping it into more room, which is only additions.
class Typesetter {
public:
    // Keeps references to the text and the frame, which must outlive the typesetter.
    Typesetter(const RichText& text, float fontSize, const TextFrame& frame)
        : text(text), fontSize(fontSize), frame(frame), breaks(FindLineBreaks(text)), advances(text.characters.size()) {
        glyphs.reserve(text.characters.size());
        // Both helpers take at least one character and return the index of the next one, so the
        // loop always advances.
        for (size_t next = 0; next < text.characters.size();)
            next = text.characters[next].sprite >= 0 ? AddSprite(next) : ShapeRun(next);
    }

    // Gives the glyphs away at the end, so it can run only once.
    TextLayout Set() && {
        TextLayout layout;
        Wrapping wrapping = Wrap(1);
        if (!Fits(wrapping, 1)) {
            layout.scale = LargestFittingScale();
            wrapping = Wrap(layout.scale);
            // The search may return the least scale without its having fitted, so the result is
            // tested again.
            layout.overflows = !Fits(wrapping, layout.scale);
        }
        PlaceLines(std::move(wrapping), layout);
        PlaceGlyphs(layout);
        return layout;
    }

private:
    size_t AddSprite(size_t index) {
        const RichText::Character& character = text.characters[index];
        const float width = TextLayout::kSpriteHeight * text.sprites[character.sprite].aspect + 2 * kSpriteMargin;
        // At a size of 40 a square sprite takes (1.2 + 2 * 0.06) * 40 = 52.8 units.
        advances[index] = width * character.size;
        glyphs.push_back(
            {nullptr, static_cast<unsigned>(character.sprite), index, Vec2{}, advances[index], character.size});
        return index + 1;
    }

    /// Shapes as many characters as share a font and a size, and returns the index after them.
    size_t ShapeRun(size_t begin) {
        const float size = text.characters[begin].size;
        const Font& font = FontFor(text.characters[begin].code, frame.fontCode);
        std::u32string run;
        for (const RichText::Character& character : std::span(text.characters).subspan(begin)) {
            if (character.sprite >= 0 || character.size != size || &FontFor(character.code, frame.fontCode) != &font)
                break;
            run += character.code;
        }
        for (const Font::ShapedGlyph& shaped : font.Shape(run)) {
            const size_t index = begin + shaped.character;
            // The advance so far is read before this glyph's own is added, so a second glyph of
            // the same character starts where the first one ended.
            const Vec2 fromCaret = Vec2{advances[index], 0} + shaped.offset * size;
            advances[index] += shaped.advance * size;
            // A blank gets no glyph, but its advance has been counted and moves what follows.
            if (!IsBlank(text.characters[index].code))
                glyphs.push_back({&font, shaped.id, index, fromCaret, shaped.advance * size, size});
        }
        return begin + run.size();
    }

    // Enlarges the room instead of shrinking the text: at a scale of 0.5, a width of 200 counts as
    // 400, plus the tolerance. An axis without a size is unbounded.
    Vec2 Room(float scale) const {
        const Vec2 size = frame.area.Size() * kFitTolerance / scale;
        return {size.x > 0 ? size.x : kUnbounded, size.y > 0 ? size.y : kUnbounded};
    }

    bool Fits(const Wrapping& wrapping, float scale) const {
        const Vec2 room = Room(scale);
        // A split word counts as not fitting even where the size would do, so the text shrinks
        // before it breaks a word.
        return !wrapping.splitsWord && wrapping.size.x <= room.x && wrapping.size.y <= room.y;
    }

    // Scale 1 is known to fail when this is called. From a least scale of 0.5 it tries 0.75, and
    // then 0.875 if that fitted or 0.625 if not. The lower clamp keeps `Room` from dividing by
    // zero.
    float LargestFittingScale() const {
        float low = std::clamp(frame.minScale, 0.01f, 1.f);
        float high = 1;
        for (int step = 0; step < kFitSteps && low < high; ++step) {
            const float middle = (low + high) / 2;
            (Fits(Wrap(middle), middle) ? low : high) = middle;
        }
        return low;
    }

    Wrapping Wrap(float scale) const {
        const float maxWidth = frame.wrap ? Room(scale).x : kUnbounded;
        Wrapping wrapping;
        for (size_t begin = 0; begin < advances.size(); begin = wrapping.lines.back().end) {
            const Line line = LongestLine(begin, maxWidth);
            // A line that ends before the text does, at a place where no break is allowed, has cut
            // a word.
            wrapping.splitsWord |= line.end < advances.size() && breaks[line.end - 1] == Break::Never;
            Append(line, wrapping);
        }
        // An empty text, or one that ends in a forced break, gets a last line without characters,
        // so that the caret has a place and the line a height.
        if (breaks.empty() || breaks.back() == Break::Forced)
            Append({breaks.size(), breaks.size(), 0, fontSize}, wrapping);
        return wrapping;
    }

    /// Holds at least one character, however little room there is.
    Line LongestLine(size_t begin, float maxWidth) const {
        Line line{begin, begin};
        std::optional<Line> atLastBreak;
        float pen = 0;
        for (size_t i = begin; i < advances.size(); ++i) {
            pen += advances[i];
            // Blanks move the pen but are never the reason for a break, and they count towards the
            // width only once something visible follows.
            if (!IsBlank(text.characters[i].code)) {
                // Goes back to the last allowed break, or else cuts just before this character.
                // With advances of 10, a width of 40 and a break allowed after the blank, "ab cd"
                // overflows at d: the line ends after the blank and is 20 wide.
                if (pen > maxWidth && i > begin) return atLastBreak.value_or(line);
                line.width = pen;
            }
            line.end = i + 1;
            line.size = std::max(line.size, text.characters[i].size);
            if (breaks[i] == Break::Forced) break;
            // Noted after the character has been added, since the break lies behind it.
            if (breaks[i] == Break::Allowed) atLastBreak = line;
        }
        return line;
    }

    // The space from the bottom of one line to the top of the next. Two lines of size 40 at normal
    // spacing get 0.25 * 40 = 10, which puts their baselines 50 apart. It is negative when the
    // spacing is below 0.8.
    float GapBetween(const Line& upper, const Line& lower) const {
        return (kLineHeight * frame.lineSpacing - 1) * (upper.size + lower.size) / 2;
    }

    void Append(const Line& line, Wrapping& wrapping) const {
        wrapping.size.x = std::max(wrapping.size.x, line.width);
        wrapping.size.y += line.size + (wrapping.lines.empty() ? 0 : GapBetween(wrapping.lines.back(), line));
        wrapping.lines.push_back(line);
    }

    void PlaceLines(Wrapping wrapping, TextLayout& layout) const {
        const Vec2 size = wrapping.size * layout.scale;
        // Alignment shares out the space left over. Where the area has no size this is negative,
        // and the text extends around the point as `align` says.
        const Vec2 corner = frame.area.min + (frame.area.Size() - size) * frame.align;
        layout.bounds = {corner, corner + size};
        layout.lines = std::move(wrapping.lines);
        layout.carets.resize(advances.size() + 1);

        float top = layout.bounds.max.y;
        const Line* above = nullptr;
        for (Line& line : layout.lines) {
            line.width *= layout.scale;
            line.size *= layout.scale;
            // The line above has already been scaled, as has this one, so the gap needs no scaling
            // of its own.
            if (above) top -= above->size + GapBetween(*above, line);
            // Overwrites the caret that the line above left behind its last character: that index
            // belongs to the start of this line.
            layout.carets[line.begin] = {corner.x + (size.x - line.width) * frame.align.x,
                                         top - line.size * TextLayout::kAscent};
            for (size_t i = line.begin; i < line.end; ++i)
                layout.carets[i + 1] = layout.carets[i] + Vec2{advances[i] * layout.scale, 0};
            above = &line;
        }
    }

    void PlaceGlyphs(TextLayout& layout) {
        layout.glyphs = std::move(glyphs);
        for (Glyph& glyph : layout.glyphs) {
            // Until here the pen was an offset at full size, so it is scaled before the caret,
            // which is already in place, is added.
            glyph.pen = layout.carets[glyph.character] + glyph.pen * layout.scale;
            glyph.advance *= layout.scale;
            glyph.size *= layout.scale;
        }
    }

    const RichText& text;
    const float fontSize;
    const TextFrame& frame;
    const std::vector<Break> breaks;
    std::vector<float> advances;  // of each character
    std::vector<Glyph> glyphs;    // until they are placed, each pen is relative to its character's caret
};

}  // namespace

TextLayout LayOutText(const RichText& text, float fontSize, const TextFrame& frame) {
    return Typesetter(text, fontSize, frame).Set();
}

}  // namespace engine
