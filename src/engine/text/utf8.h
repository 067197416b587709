#pragma once

#include <string>
#include <string_view>

namespace engine {

constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Removes the first character from a non-empty `text`. A malformed sequence reads as kReplacementCharacter and never
/// swallows the well-formed characters behind it.
char32_t TakeCharacter(std::string_view& text);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
