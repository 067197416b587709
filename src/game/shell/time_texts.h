#pragma once

#include <string>

namespace game {

enum class TimeForm {
    /// Seconds within the last hour only: "2h 00m", "01m 05s".
    Countdown,
    /// "2h 00m 07s".
    WithSeconds,
    /// As `Countdown`, but whole hours stand alone: "2h". For a timer that has not started.
    Length,
};

/// In the player's language. Whole days are not shown, and a negative span reads as none.
std::string FormatTimeSpan(int seconds, TimeForm form = TimeForm::Countdown);

}  // namespace game
