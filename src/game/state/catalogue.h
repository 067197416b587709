#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace game {

/// The entries of one kind of item, by id. They keep the order of the file, which a seeded roll depends on.
template <class Entry>
struct Catalogue {
    bool Contains(int id) const { return Find(id) != nullptr; }

    const Entry& operator[](int id) const {
        if (const Entry* entry = Find(id)) return *entry;
        throw std::out_of_range("The catalogue has no item " + std::to_string(id));
    }

    const Entry* Find(int id) const {
        for (const Entry& entry : entries)
            if (entry.id == id) return &entry;
        return nullptr;
    }

    std::vector<Entry> entries;
};

}  // namespace game
