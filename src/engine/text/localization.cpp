/*
 * Looks up texts by key in the current language and then in the default one. Tables are loaded
 * when first asked for and kept, and a change of language is announced through an event.
 */
#include "engine/text/localization.h"

#include "engine/core/assets.h"
#include "engine/core/strings.h"
#include "engine/text/text_table.h"

namespace engine {
namespace {

std::string currentLanguage(Localization::kDefaultLanguage);

const TextTable& TableOf(std::string_view language) {
    static std::map<std::string, TextTable, std::less<>> tables;
    auto table = tables.find(language);
    // Map entries never move, so references handed out earlier survive the loading of further
    // languages.
    if (table == tables.end()) table = tables.emplace(language, TextTable::Load(language)).first;
    return table->second;
}

}  // namespace

const std::string& Localization::Language() { return currentLanguage; }

void Localization::SetLanguage(std::string_view code) {
    if (code == currentLanguage) return;
    // Set before the event is raised, so that listeners already see the new language.
    currentLanguage = code;
    LanguageChanged().Raise();
}

Event<>& Localization::LanguageChanged() {
    static Event<> event;
    return event;
}

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> codes;
    for (const std::string& path : Assets::List("text", ".txt")) {
        // A path such as text/ko/menu.txt gives ko. Only the previous code is compared, which
        // counts on the files of one folder being listed together.
        const std::string_view folder = Split(path, '/')[1];
        if (codes.empty() || codes.back() != folder) codes.emplace_back(folder);
    }
    return codes;
}

bool Localization::Has(std::string_view key) { return TableOf(kDefaultLanguage).Find(key) != nullptr; }

std::string Localize(std::string_view key) {
    for (std::string_view language : {std::string_view(currentLanguage), Localization::kDefaultLanguage})
        if (const TextTable::Entry* entry = TableOf(language).Find(key)) return entry->text;
    // Showing the key itself keeps the caller going with a visible text.
    ReportError("unknown text key '{}'", key);
    return std::string(key);
}

}  // namespace engine
