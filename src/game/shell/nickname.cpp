/*
 * Tidies, measures and checks nicknames. Each function decodes the UTF-8 text first, so that it
 * works on whole characters instead of bytes.
 */
#include "game/shell/nickname.h"

#include <algorithm>

#include "engine/text/utf8.h"

namespace game {
namespace {

constexpr std::u32string_view kWhiteSpace =
    U" \t\n\v\f\r\u0085\u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200a"
    U"\u2028\u2029\u202f\u205f\u3000";

bool IsAllowed(char32_t character) {
    // ё and Ё lie outside the range from А to я, so they are listed here.
    constexpr std::u32string_view kOthers = U"ёЁ\\_?!@><#$£€%^&*()=+|./~[]-";
    const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    return within(U'a', U'z') || within(U'A', U'Z') || within(U'0', U'9') || within(U'А', U'я') ||
           kOthers.find(character) != kOthers.npos;
}

}  // namespace

std::string TidyNickname(std::string_view typed) {
    std::u32string name = engine::DecodeUtf8(typed);
    // For nothing but white space the search gives npos, npos + 1 is 0, and the whole name is
    // erased.
    name.erase(name.find_last_not_of(kWhiteSpace) + 1);
    name.erase(0, name.find_first_not_of(kWhiteSpace));
    // Only the plain space is replaced; a tab within the name stays and fails the character check.
    std::ranges::replace(name, U' ', U'_');
    return engine::EncodeUtf8(name);
}

size_t NicknameLength(std::string_view nickname) {
    const std::u32string name = engine::DecodeUtf8(nickname);
    // "ab" plus one emoji is 3 characters and counts as 4.
    return name.size() + std::ranges::count_if(name, [](char32_t character) { return character > 0xFFFF; });
}

NicknameFault CheckNickname(std::string_view nickname) {
    const size_t length = NicknameLength(nickname);
    // Length is judged first, so an empty name gives Length.
    if (length < kShortestNickname || length > kLongestNickname) return NicknameFault::Length;
    const bool allowed = std::ranges::all_of(engine::DecodeUtf8(nickname), IsAllowed);
    return allowed ? NicknameFault::None : NicknameFault::Characters;
}

}  // namespace game
