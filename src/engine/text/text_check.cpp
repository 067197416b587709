/*
 * Checks the text tables of the languages against the tag grammar, the pictures, the fonts and
 * each other. The default language is loaded and checked first and then serves as the model for
 * the others. Faults are reported at the place of the entry they concern, and the checks carry on,
 * so one run can list many of them.
 */
#include "engine/text/text_check.h"

#include <algorithm>

#include "engine/render/picture.h"
#include "engine/text/font_library.h"
#include "engine/text/localization.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// The error object is built only for its message and is not thrown.
void Report(const TextTable::Entry& entry, std::string_view fault) {
    ReportError("{}", ContentError(entry.where, fault).what());
}

/// The placeholders and tags of a text, sorted and side by side.
std::string MarksIn(std::string_view text) {
    // The marks are views into `text`, so they outlive the parsed result that the tags are taken
    // from. Sorting lets a translation reorder them, but repeats still count: a tag used twice
    // must be there twice.
    std::vector<std::string_view> marks = FindPlaceholders(text);
    for (std::string_view tag : ParseRichText(text, 1).tags) marks.push_back(tag);
    std::ranges::sort(marks);

    std::string joined;
    for (std::string_view mark : marks) joined += mark;
    return joined;
}

void CheckTags(const TextTable::Entry& entry) {
    const RichText text = ParseRichText(entry.text, 1);
    // An accepted tag contains exactly one '<', and a refused one leaves its '<' over. "a < b <lt>
    // c" has two of them but one tag, and is reported.
    if (std::ranges::count(entry.text, '<') != std::ssize(text.tags))
        Report(entry, "a '<' starts no known tag (write <lt> to show one)");
    for (const RichText::InlineSprite& sprite : text.sprites)
        if (!Picture::Exists(sprite.picture)) Report(entry, fmt::format("unknown picture '{}'", sprite.picture));
}

void CheckCharacters(const TextTable::Entry& entry, FontCode fontCode) {
    for (char32_t code : DecodeUtf8(PlainText(entry.text))) {
        // Malformed bytes were turned into this character by the parser, and it survives encoding
        // and decoding again.
        if (code == kReplacementCharacter)
            Report(entry, "the text is not UTF-8");
        else if (code != '\n' && !FontFor(code, fontCode).Has(code))
            Report(entry, fmt::format("no font has the character U+{:04X}", static_cast<unsigned>(code)));
    }
}

}  // namespace

void CheckTexts(const TextTable& texts, FontCode fontCode) {
    for (const auto& [key, entry] : texts.entries) {
        CheckTags(entry);
        CheckCharacters(entry, fontCode);
    }
}

void CheckTranslation(const TextTable& translation, const TextTable& original, std::string_view language) {
    // A missing key has no place in the translation, so the report points to the original's entry.
    for (const auto& [key, entry] : original.entries)
        if (!translation.Find(key)) Report(entry, fmt::format("'{}' is missing in {}", key, language));

    for (const auto& [key, entry] : translation.entries) {
        const TextTable::Entry* source = original.Find(key);
        if (!source)
            Report(entry, fmt::format("unknown key '{}'", key));
        else if (const std::string expected = MarksIn(source->text); MarksIn(entry.text) != expected)
            Report(entry, fmt::format("the placeholders and tags of '{}' must be \"{}\"", key, expected));
    }
}

// The original is loaded once and shared by the comparisons. The loop skips its language, which
// has already been checked.
void CheckAllLanguages() {
    const TextTable original = TextTable::Load(Localization::kDefaultLanguage);
    CheckTexts(original, FontCodeOf(Localization::kDefaultLanguage));
    for (const std::string& language : Localization::Languages()) {
        if (language == Localization::kDefaultLanguage) continue;
        const TextTable translation = TextTable::Load(language);
        CheckTexts(translation, FontCodeOf(language));
        CheckTranslation(translation, original, language);
    }
}

}  // namespace engine
