#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// `pattern` with {0}, {1}, ... replaced. Other braces, and braces inside the values, stay as they are.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values);

template <class... Values>
std::string FormatText(std::string_view pattern, const Values&... values) {
    return FillPlaceholders(pattern, {fmt::format("{}", values)...});
}

/// The placeholders in `pattern`, as written.
std::vector<std::string_view> FindPlaceholders(std::string_view pattern);

}  // namespace engine
