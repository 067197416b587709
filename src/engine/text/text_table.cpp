/*
 * Reads the `key = text` files of a language into one map. A line is trimmed, split at its first
 * '=' and unescaped, and its place is kept with the entry so that later reports can name it. A
 * fault in a line is thrown as an error and caught around that line alone, so the rest of the file
 * is still read.
 */
#include "engine/text/text_table.h"

#include "engine/core/assets.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

char Escaped(std::string_view sequence, const Location& where) {
    if (sequence == "\\n") return '\n';
    if (sequence == "\\s") return ' ';
    if (sequence == "\\\\") return '\\';
    throw ContentError(where, "a backslash must be followed by n, s or another backslash");
}

std::string Unescape(std::string_view written, const Location& where) {
    std::string text;
    for (size_t i = 0; i < written.size(); ++i)
        text += written[i] == '\\' ? Escaped(written.substr(i++, 2), where) : written[i];
    return text;
}

void AddLine(TextTable& table, std::string_view line, const Location& where) {
    const size_t equals = line.find('=');
    // The line comes in trimmed, so an '=' at the front is the only way for a key to be empty.
    if (equals == line.npos || equals == 0) throw ContentError(where, "expected 'key = text'");

    const std::string_view key = Trim(line.substr(0, equals));
    // The first entry stays when a key is repeated, also across the files of one language.
    if (const TextTable::Entry* first = table.Find(key))
        throw ContentError(where,
                           fmt::format("the key '{}' is already at {}:{}", key, first->where.file, first->where.line));
    // Trimmed before it is unescaped, so a blank written as \s survives at either end.
    table.entries.emplace(key, TextTable::Entry{Unescape(Trim(line.substr(equals + 1)), where), where});
}

}  // namespace

TextTable TextTable::Load(std::string_view language) {
    TextTable table;
    for (const std::string& path : Assets::List(fmt::format("text/{}", language), ".txt"))
        table.Add(Assets::Read(path), path);
    return table;
}

void TextTable::Add(std::string_view contents, std::string_view fileName) {
    Location where = Location::In(fileName);
    for (std::string_view line : Split(contents, '\n')) {
        // Counted before blank lines and comments are skipped, so that reported numbers match the
        // file.
        ++where.line;
        line = Trim(line);
        if (!line.empty() && !line.starts_with('#')) Guarded([&] { AddLine(*this, line, where); });
    }
}

const TextTable::Entry* TextTable::Find(std::string_view key) const {
    const auto found = entries.find(key);
    return found == entries.end() ? nullptr : &found->second;
}

}  // namespace engine
