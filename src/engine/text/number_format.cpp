#include "engine/text/number_format.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// The languages that write a decimal comma. The rest write a point.
constexpr std::array<std::string_view, 6> kCommaLanguages{"ru", "de", "fr", "it", "pt", "es"};

}  // namespace

std::string DecimalText(double value, int decimals, std::string_view language) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    if (std::ranges::find(kCommaLanguages, language) != kCommaLanguages.end()) std::ranges::replace(text, '.', ',');
    return text;
}

}  // namespace engine
