#pragma once

#include <string>
#include <string_view>

namespace engine {

/// `value` with `decimals` places, rounded half to even, as a reader of `language` writes it: with a decimal comma or
/// point, and without grouping the thousands.
std::string DecimalText(double value, int decimals, std::string_view language);

}  // namespace engine
