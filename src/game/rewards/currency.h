#pragma once

namespace game {

/// What a reward card counts.
enum class Currency { None = -1, Coins, Rubies, Mana, Batteries };

}  // namespace game
