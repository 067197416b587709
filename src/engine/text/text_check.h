#pragma once

#include "engine/text/font_code.h"
#include "engine/text/text_table.h"

namespace engine {

/// Reports each broken tag or unknown sprite, and each character that the fonts for `fontCode` lack.
void CheckTexts(const TextTable& texts, FontCode fontCode);

/// Reports each key that `translation` lacks or has too many, and each text whose placeholders or tags differ from the
/// original's in more than their order.
void CheckTranslation(const TextTable& translation, const TextTable& original, std::string_view language);

/// Runs both checks on every language that has a folder.
void CheckAllLanguages();

}  // namespace engine
