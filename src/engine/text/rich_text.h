#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A text with its tags resolved into a style for each character.
struct RichText {
    static constexpr char32_t kSpriteCharacter = 0xFFFC;

    struct Character {
        char32_t code = 0;
        float size = 0;
        std::optional<Color> color;  // none: the label's own
        int noBreakSpan = 0;         // neighbours that share a span other than 0 stay on one line
        int sprite = -1;             // index into `sprites`
    };

    struct InlineSprite {
        std::string picture;
        float aspect = 1;  // width over height; filled in by whoever loads the picture
    };

    std::vector<Character> characters;
    std::vector<InlineSprite> sprites;
    std::vector<std::string_view> tags;  // as written; they point into the parsed markup
};

/// A tag that is left open lasts to the end of the text. What is not a well-formed tag is shown as it stands.
RichText ParseRichText(std::string_view markup, float fontSize);

/// Markup that shows exactly `text`, on one line. Everything that a player typed goes through this.
std::string Literal(std::string_view text);

/// The words that a reader sees: no tags and no sprites.
std::string PlainText(std::string_view markup);

}  // namespace engine
