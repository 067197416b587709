#pragma once

#include <optional>
#include <string_view>

#include "pilot/campaign/logbook.h"

namespace pilot {

class Pilot;

struct CareerPlan {
    /// Stop on reaching it. Without one, the career ends with the whole adventure won and a prestige taken.
    std::optional<int> league;
    /// From this league on the player stays out of the shipyard, and retires once the duels have become hopeless.
    std::optional<int> neglectFrom;
};

/// A player who pays nothing and watches no advertisement. They duel until they lose, then earn a lootbox from the
/// pigs, wait for it, improve the ship and duel again.
class Career {
public:
    Career(Pilot& pilot, CareerPlan plan) : pilot(pilot), plan(plan), log(pilot) {}

    /// Goes on from whatever is saved. Throws where the player gets no further.
    void Play();
    const Logbook& Log() const { return log; }

private:
    bool Finished() const;
    bool Neglects() const;
    int DuelsLostInARow() const;

    // Errands. Each starts in the harbor, and gives false if there is no call for it.
    bool ClaimMissions();
    bool ClaimPension();
    bool TendLootboxes();
    bool Refit();
    bool TakePrestige();
    bool FightPigs();
    bool Duel();

    bool AdventureIsWorthATry() const;
    /// Taps the button; false if it is not there or something else than that screen comes of it.
    bool Go(std::string_view button, std::string_view screen);

    Pilot& pilot;
    CareerPlan plan;
    Logbook log;
    /// A duel was lost, and no lootbox has been opened since.
    bool wantsLootbox = false;
};

}  // namespace pilot
