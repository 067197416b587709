#pragma once

#include <string>
#include <string_view>

namespace game {

/// A strength in thousands, with a "K" for each further factor of 1,000: 12,345 is "12.3" and 1,234,567 is "1.2K", with
/// the decimal mark of the player's language.
std::string StrengthText(float strength);

/// A player's name as rich text, with the prestige mark if there is any. The name itself can never act as a tag.
std::string NicknameText(std::string_view nickname, int prestige);

/// A type of hull and the kind of damage that it is weak to, as rich text.
std::string WeaknessText(int hullType);

}  // namespace game
