/*
 * Lets a script write, print and check single keys of the key-value store. Printing and checking
 * both go through `SavedText`, so a printed value can be used as the expected one.
 */
#include "pilot/saved_commands.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "pilot/pilot.h"
#include "platform/store/key_value_store.h"

namespace pilot {
namespace {

using platform::KeyValueStore;
using platform::StoredValue;

// The type decides which alternative is stored, so `text 5` stays a string while `int 5` becomes a
// number. A value that does not suit its type, such as `bool yes`, falls through to the throw, as
// does an unknown type.
StoredValue ParseValue(const std::string& type, const std::string& text) {
    if (type == "text") return text;
    if (type == "bool" && (text == "true" || text == "false")) return text == "true";
    if (const auto number = engine::ParseNumber<int>(text); number && type == "int") return *number;
    if (const auto number = engine::ParseNumber<float>(text); number && type == "float") return *number;
    throw std::runtime_error(fmt::format("'{}' is not a value of type {}", text, type));
}

std::string SavedText(const std::string& key) {
    const StoredValue* value = KeyValueStore::Get().Find(key);
    return value ? std::visit([](const auto& held) { return fmt::format("{}", held); }, *value) : "absent";
}

}  // namespace

void SetSaved(Pilot& pilot, const Arguments& arguments) {
    if (pilot.Started()) throw std::runtime_error("the game has already started");
    // Everything from the third argument on is the value, so a text may contain spaces.
    KeyValueStore::Get().Set(arguments[0], ParseValue(arguments[1], arguments.From(2)));
}

void PrintSaved(Pilot&, const Arguments& arguments) { fmt::print("{}\n", SavedText(arguments[0])); }

void ExpectSaved(Pilot&, const Arguments& arguments) {
    const std::string expected = arguments.From(1), actual = SavedText(arguments[0]);
    // A float has many spellings: 100 and 100.0 are the same coins.
    const float* number = std::get_if<float>(KeyValueStore::Get().Find(arguments[0]));
    // A key that is absent gives no float and is compared as text, so `absent` can be expected.
    // For a float, an expected text that is no number parses to an empty optional, which equals no
    // float and so fails the match.
    const bool matches = number ? engine::ParseNumber<float>(expected) == *number : actual == expected;
    if (!matches) throw std::runtime_error(fmt::format("it is '{}'", actual));
}

}  // namespace pilot
