#pragma once

#include <map>
#include <string>
#include <variant>

namespace platform {

/// The order of the alternatives is part of the file format.
using StoredValue = std::variant<int, bool, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

}  // namespace platform
