#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace engine {

/// The named values that an expression can read. A value is a number wherever its text reads as one.
using Variables = std::map<std::string, std::string, std::less<>>;

/// Works out an expression such as `tier lt 5 ? 'wood' : pick(tier % 2, 'iron', 'gold')`. docs/content.md has the
/// language. Throws a ContentError that names `where`.
std::string Evaluate(std::string_view expression, const Variables& variables, const Location& where);

/// `text` with each `{expression}` replaced by its value. `{{` stands for a brace.
std::string Substitute(std::string_view text, const Variables& variables, const Location& where);

/// All values but "", "0" and "false" count as true.
bool IsTrue(std::string_view value);

}  // namespace engine
