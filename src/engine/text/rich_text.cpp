/*
 * Turns markup into a list of styled characters, and plain text back into markup. The parser walks
 * the markup once from front to back: it either consumes a whole tag, which changes the current
 * style or appends a character, or decodes one character and stamps it with the style in force. A
 * '<' that starts no usable tag is left in place and read as an ordinary character.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/strings.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// Removes one attribute value, bare or in quotes, and the blanks behind it.
std::string_view TakeValue(std::string_view& text) {
    const bool quoted = TakePrefix(text, "\"");
    // Without a closing delimiter `find` gives npos, and the value is then the whole rest of the
    // text.
    const std::string_view value = text.substr(0, text.find(quoted ? '"' : ' '));
    text.remove_prefix(value.size());
    if (quoted) TakePrefix(text, "\"");
    // When nothing but blanks is left, the search gives npos. The minimum turns that into the
    // remaining length, since removing more than there is would be undefined.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return value;
}

// A closing tag with nothing open changes no style, but it still counts as a tag and is not shown.
template <class T>
void Pop(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
}

class Parser {
public:
    explicit Parser(float fontSize) : fontSize(fontSize) {}

    // Moves the result out, so a parser serves for one text.
    RichText Parse(std::string_view markup) && {
        text.characters.reserve(markup.size());
        while (!markup.empty())
            if (!TakeTag(markup)) Append(TakeCharacter(markup));
        return std::move(text);
    }

private:
    bool TakeTag(std::string_view& markup) {
        if (markup.front() != '<') return false;
        // The search stops at another '<' as well, so in "a < b <size=20>" the first '<' is shown
        // and the tag behind it still works.
        const size_t end = markup.find_first_of("<>", 1);
        if (end == markup.npos || markup[end] != '>' || !ApplyTag(markup.substr(1, end - 1))) return false;
        text.tags.push_back(markup.substr(0, end + 1));
        markup.remove_prefix(end + 1);
        return true;
    }

    bool ApplyTag(std::string_view tag) {
        if (tag.starts_with('#') || TakePrefix(tag, "color=")) return PushColor(TakeValue(tag));
        if (TakePrefix(tag, "size=")) return PushSize(TakeValue(tag));
        if (TakePrefix(tag, "sprite=")) return AppendSprite(tag);

        if (tag == "/color") {
            Pop(colors);
        } else if (tag == "/size") {
            Pop(sizes);
        } else if (tag == "nobr") {
            // This tag is recorded only after it has been applied, so the number is its position
            // counted from 1. It is therefore never 0 and differs between spans:
            // "<nobr>a</nobr><nobr>b</nobr>" gives 1 and 3, and a line may break between a and b.
            noBreakSpan = static_cast<int>(text.tags.size()) + 1;
        } else if (tag == "/nobr") {
            noBreakSpan = 0;
        } else if (tag == "lt") {
            Append('<');
        } else if (tag == "gt") {
            Append('>');
        } else {
            return false;
        }
        return true;
    }

    bool PushColor(std::string_view value) {
        const std::optional<Color> color = ParseColor(value);
        if (color) colors.push_back(*color);
        return color.has_value();
    }

    bool PushSize(std::string_view value) {
        const bool relative = value.ends_with('%');
        // The flag counts as 1 and cuts off the '%'. What is not a number becomes 0, which the
        // next line refuses. A percentage refers to the base size, not to the enclosing tag:
        // "150%" at a base of 40 is 60.
        const float size = ParseNumber<float>(value.substr(0, value.size() - relative)).value_or(0);
        if (!std::isfinite(size) || size <= 0) return false;
        sizes.push_back(relative ? fontSize * size / 100 : size);
        return true;
    }

    bool AppendSprite(std::string_view attributes) {
        if (attributes.ends_with('/')) attributes.remove_suffix(1);
        const std::string_view sheet = TakeValue(attributes);
        if (!TakePrefix(attributes, "index=") && !TakePrefix(attributes, "name=")) return false;
        const std::string_view piece = TakeValue(attributes);
        // Checked before anything is appended, so a refused tag leaves no trace. `"icons" index=3`
        // passes and names the picture "icons/3".
        if (sheet.empty() || piece.empty() || !attributes.empty()) return false;

        // Must come before the sprite is added, because the present count is the index that the
        // sprite is about to get.
        Append(RichText::kSpriteCharacter, static_cast<int>(text.sprites.size()));
        text.sprites.push_back({.picture = std::string(sheet).append("/").append(piece)});
        return true;
    }

    void Append(char32_t code, int sprite = -1) {
        if (code < ' ' && code != '\n') code = ' ';
        text.characters.push_back({.code = code,
                                   .size = sizes.empty() ? fontSize : sizes.back(),
                                   .color = colors.empty() ? std::nullopt : std::optional(colors.back()),
                                   .noBreakSpan = noBreakSpan,
                                   .sprite = sprite});
    }

    const float fontSize;
    std::vector<float> sizes;
    std::vector<Color> colors;
    int noBreakSpan = 0;
    RichText text;
};

}  // namespace

RichText ParseRichText(std::string_view markup, float fontSize) { return Parser(fontSize).Parse(markup); }

// Going byte by byte is enough, since the bytes of a multi-byte UTF-8 character are all 0x80 or
// above and cannot be mistaken for a bracket or a newline.
std::string Literal(std::string_view text) {
    std::string markup;
    for (char byte : text) {
        switch (byte) {
            case '<': markup += "<lt>"; break;
            case '>': markup += "<gt>"; break;
            case '\n': markup += ' '; break;
            default: markup += byte;
        }
    }
    return markup;
}

std::string PlainText(std::string_view markup) {
    std::u32string plain;
    // The size is irrelevant here, as only the codes are read. Sprites are told by their index, so
    // a U+FFFC that was written in the text itself is kept.
    for (const RichText::Character& character : ParseRichText(markup, 1).characters)
        if (character.sprite < 0) plain += character.code;
    return EncodeUtf8(plain);
}

}  // namespace engine
