#pragma once

#include "game/shell/base_ui_menu.h"

namespace game {

/// Incomplete.
class LevelCompleteMenu : public BaseUIMenu {
public:
    static void Describe(engine::Type<LevelCompleteMenu>& type);

    void Show(bool goingBack) override;
    /// Moves the player up one place, and starts the shot counters afresh for the next duel.
    void OnRegattaEnemyDefeated();

    /// The player's place when this battle scene began.
    inline static int SessionStartPlaceInLeague = 0;
    inline static int CurrentAdvantureNum = 0;

    // What the battle counts
    int CoinsSpawned = 0, CoinsPickup = 0;
    int ShotsCount = 0, HitsCount = 0;
    float TotalAimTime = 0;   // seconds
    float HpPercentLeft = 0;  // 0-1
    int ScoreEarned = 0;

private:
    void DespawnLvl();
};

}  // namespace game
