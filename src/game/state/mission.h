#pragma once

#include <string>

#include "game/state/json_fwd.h"

namespace game {

/// A daily mission: do one thing so many times.
struct Mission {
    static void Describe(JsonFields<Mission>& json);

    bool IsComplete() const { return Progress >= target; }
    bool operator==(const Mission&) const = default;

    /// Names the counted action, and is the key of the mission's text.
    std::string key;
    int target = 0;
    /// Pays coins otherwise.
    bool IsRubyReward = false;
    int Progress = 0;
};

}  // namespace game
