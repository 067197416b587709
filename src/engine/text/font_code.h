#pragma once

#include <string_view>

namespace engine {

/// Which fonts a language is set in. The four East Asian languages share characters but draw them differently.
enum class FontCode { Default, SimplifiedChinese, TraditionalChinese, Korean, Japanese };

constexpr FontCode FontCodeOf(std::string_view language) {
    if (language == "zh-CHS") return FontCode::SimplifiedChinese;
    if (language == "zh-CHT") return FontCode::TraditionalChinese;
    if (language == "ko") return FontCode::Korean;
    if (language == "ja") return FontCode::Japanese;
    return FontCode::Default;
}

}  // namespace engine
