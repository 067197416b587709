#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace engine {

/// The texts of one language, by key.
struct TextTable {
    struct Entry {
        std::string text;
        Location where;
    };

    /// Reads all files in the language's folder. A language without one has no texts.
    static TextTable Load(std::string_view language);

    /// Adds the `key = text` lines of one file. A faulty line is reported and passed over.
    void Add(std::string_view contents, std::string_view fileName);

    const Entry* Find(std::string_view key) const;

    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace engine
