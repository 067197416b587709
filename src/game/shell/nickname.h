#pragma once

#include <string>
#include <string_view>

namespace game {

constexpr size_t kShortestNickname = 3, kLongestNickname = 15;

enum class NicknameFault { None, Length, Characters };

/// Without white space at its ends, and with underscores for the spaces within.
std::string TidyNickname(std::string_view typed);
/// In 16-bit units, so an emoji counts twice.
size_t NicknameLength(std::string_view nickname);
/// A nickname consists of Latin or Russian letters, digits and common signs.
NicknameFault CheckNickname(std::string_view nickname);

}  // namespace game
