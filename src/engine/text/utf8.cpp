/*
 * Converts between UTF-8 and single code points. Decoding replaces what is malformed, and encoding
 * replaces values that are not characters, so neither fails.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace engine {
namespace {

/// The lowest character that needs 0, 1, 2 or 3 continuation bytes.
constexpr char32_t kLowestCharacter[] = {0, 0x80, 0x800, 0x10000};

// Leaves out the surrogates, which are no characters by themselves.
bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading ones of the first byte give the length: 0xE2 has three, so two bytes follow. A
    // stray continuation byte gives 0 and is refused.
    const int continuations = std::countl_one(lead) - 1;
    if (continuations < 1 || continuations > 3) return kReplacementCharacter;
    char32_t code = lead & (0x3F >> continuations);
    for (int i = 0; i < continuations; ++i) {
        // The offending byte is not removed, so it is read next as a start of its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses longer forms than needed: C0 80 decodes to 0, which is below 0x80.
    return code >= kLowestCharacter[continuations] && IsCharacter(code) ? code : kReplacementCharacter;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += TakeCharacter(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned char kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (char32_t code : text) {
        if (!IsCharacter(code)) code = kReplacementCharacter;
        int continuations = 3;
        while (code < kLowestCharacter[continuations]) --continuations;
        // U+20AC needs two continuation bytes and becomes E2 82 AC.
        encoded += static_cast<char>(kLead[continuations] | code >> 6 * continuations);
        while (continuations-- > 0) encoded += static_cast<char>(0x80 | (code >> 6 * continuations & 0x3F));
    }
    return encoded;
}

}  // namespace engine
