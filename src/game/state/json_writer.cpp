/*
 * Appends tokens to one growing string and decides on commas from its last character alone, so no
 * nesting state is kept. Callers must pair brackets and names themselves.
 */
#include "game/state/json_writer.h"

#include <fmt/core.h>

#include <cmath>

namespace game {
namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            quoted += {'\\', c};
        else if (static_cast<unsigned char>(c) < ' ')
            quoted += fmt::format("\\u{:04x}", static_cast<int>(c));
        else
            quoted += c;
    }
    return quoted + '"';
}

}  // namespace

void JsonWriter::Open(char bracket) { Append({&bracket, 1}); }
// Bypasses Append, which would put a comma before the bracket.
void JsonWriter::Close(char bracket) { text += bracket; }
void JsonWriter::Name(std::string_view name) { Append(Quoted(name) + ':'); }

void JsonWriter::Value(bool value) { Append(value ? "true" : "false"); }
void JsonWriter::Value(int value) { Append(std::to_string(value)); }
void JsonWriter::Value(unsigned value) { Append(std::to_string(value)); }
void JsonWriter::Value(const std::string& value) { Append(Quoted(value)); }

void JsonWriter::Value(float value) {
    // JSON cannot spell infinity or NaN, and one unreadable number would cost the whole record.
    const std::string digits = fmt::format("{}", std::isfinite(value) ? value : 0.0f);
    // 3 becomes 3.0, while 0.5 and 1e+20 stay as they are.
    Append(digits.find_first_of(".e") == digits.npos ? digits + ".0" : digits);
}

void JsonWriter::Append(std::string_view token) {
    // Text ending in a brace cannot mislead this test, as a string token ends with its quote.
    if (!text.empty() && text.back() != '{' && text.back() != '[' && text.back() != ':') text += ',';
    text += token;
}

}  // namespace game
