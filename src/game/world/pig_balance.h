#pragma once

#include "game/state/advanture_data.h"
#include "game/state/pig_hunt_data.h"

namespace game {

/// What a plain pig is worth in the level that was loaded last.
struct PigBalance {
    static PigBalance OfHunt() { return Of<PigHuntData>(); }
    static PigBalance OfAdventure() { return Of<AdvantureData>(); }

    int hp = 0, dmg = 0, collideDmg = 0, bombsDmg = 0;

private:
    template <class Level>
    static PigBalance Of() {
        return {Level::EnemyHP, Level::EnemyDmg, Level::EnemyCollideDmg, Level::PigBombsDmg};
    }
};

}  // namespace game
