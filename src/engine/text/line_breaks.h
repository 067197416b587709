#pragma once

#include <vector>

#include "engine/text/rich_text.h"

namespace engine {

enum class Break : char { Never, Allowed, Forced };

/// Whether a line may end after each character. These are the Unicode rules, except that Korean words, the digit groups
/// of a number, a sprite and its number, and whatever stands in `<nobr>` are kept together.
std::vector<Break> FindLineBreaks(const RichText& text);

/// A blank at the end of a line takes no room.
constexpr bool IsBlank(char32_t code) { return code == ' ' || code == '\n' || code == U'\u3000'; }

}  // namespace engine
