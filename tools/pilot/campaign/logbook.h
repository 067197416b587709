#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace game {
class GameplayGenerator;
}

namespace pilot {

class Pilot;

/// Watches the game frame by frame and notes how every fight went.
class Logbook : public engine::Tracked {
public:
    struct Entry {
        int mode = 0;  // a `game::Fight`
        int league = 0;
        int adventureLevel = 0;
        unsigned strength = 0;  // of the player's ship
        double seconds = 0;
        bool won = false;
    };

    explicit Logbook(Pilot& pilot);

    const std::vector<Entry>& Fights() const { return fights; }
    /// One line of JSON: the totals, then the fights of each league by kind, then the tries at each adventure level.
    std::string Report() const;

private:
    void Watch();

    std::vector<Entry> fights;
    std::optional<Entry> running;
    engine::Ref<game::GameplayGenerator> lastDriver;
    bool duelWasWaiting = false;
};

}  // namespace pilot
