#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/text/font_code.h"
#include "engine/text/format.h"

namespace engine {

/// The player's language. Its texts are the files in assets/text/<code>/, read when they are first needed.
class Localization {
public:
    /// Every key has a text in this language, which stands in wherever another has none.
    static constexpr std::string_view kDefaultLanguage = "en";

    static const std::string& Language();
    static void SetLanguage(std::string_view code);
    static FontCode CurrentFontCode() { return FontCodeOf(Language()); }
    static Event<>& LanguageChanged();

    /// The codes of the languages that have texts, sorted.
    static std::vector<std::string> Languages();

    static bool Has(std::string_view key);
};

/// The text for `key` in the current language. An unknown key is reported and shown as it is.
std::string Localize(std::string_view key);

/// The same with {0}, {1}, ... filled in. What a player typed must go through `Literal` first.
template <class... Values>
std::string Localize(std::string_view key, const Values&... values) {
    return FormatText(Localize(key), values...);
}

}  // namespace engine
