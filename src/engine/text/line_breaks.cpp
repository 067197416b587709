#include "engine/text/line_breaks.h"

#include <linebreak.h>

#include <mutex>

namespace engine {
namespace {

bool IsDigit(char32_t code) { return code >= '0' && code <= '9'; }
bool IsHangul(char32_t code) { return code >= 0xAC00 && code <= 0xD7A3; }

/// A character that breaks the way we want this one to.
char32_t StandInFor(const RichText::Character& character) {
    // As letters, Korean syllables break only between words and a sprite holds on to its punctuation.
    if (character.sprite >= 0 || IsHangul(character.code)) return 'a';

    // Like the repeat mark, these belong to the syllable before them and never start a line.
    constexpr std::u32string_view kSmallKana = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー";
    return kSmallKana.find(character.code) != kSmallKana.npos ? U'々' : character.code;
}

std::vector<char> UnicodeBreaks(const RichText& text) {
    static std::once_flag initialised;
    std::call_once(initialised, init_linebreak);

    std::vector<utf32_t> codes;
    codes.reserve(text.characters.size());
    for (const RichText::Character& character : text.characters) codes.push_back(StandInFor(character));

    std::vector<char> breaks(codes.size());
    set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
    return breaks;
}

bool HoldsOnToNext(const std::vector<RichText::Character>& characters, size_t index) {
    const RichText::Character& character = characters[index];
    const RichText::Character& next = characters[index + 1];
    if (character.noBreakSpan != 0 && character.noBreakSpan == next.noBreakSpan) return true;

    const RichText::Character& before = character.code == ' ' && index > 0 ? characters[index - 1] : character;
    if (before.sprite >= 0) return IsDigit(next.code) || next.code == '+' || next.code == '-';
    return IsDigit(before.code) && IsDigit(next.code);
}

}  // namespace

std::vector<Break> FindLineBreaks(const RichText& text) {
    const std::vector<char> unicode = UnicodeBreaks(text);
    std::vector<Break> breaks(unicode.size(), Break::Never);
    for (size_t i = 0; i < breaks.size(); ++i) {
        if (text.characters[i].code == '\n')
            breaks[i] = Break::Forced;
        else if (i + 1 < breaks.size() && unicode[i] <= LINEBREAK_ALLOWBREAK && !HoldsOnToNext(text.characters, i))
            breaks[i] = Break::Allowed;
    }
    return breaks;
}

}  // namespace engine
