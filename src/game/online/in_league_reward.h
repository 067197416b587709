#pragma once

#include <map>
#include <string>

namespace game {

/// The prize for reaching a place in the league.
struct InLeagueReward {
    static InLeagueReward DefaultValue() { return {}; }

    std::string item;  // "cat", "hull" or empty
    int rubies = 0;
    int coins = 0;
    int stars = 0;  // paid as batteries
};

/// By place. Most places have none.
using InLeagueRewards = std::map<int, InLeagueReward>;

}  // namespace game
