#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"

namespace engine {

std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones too. An empty text has no pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);

/// A decimal number that fills the whole text and fits the type, whatever the locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

/// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);

/// A type's name as the source spells it.
std::string TypeName(const std::type_info& type);

}  // namespace engine
