#pragma once

#include "game/world/base_enemy_script.h"

namespace game {

class EnemyScript;

/// Incomplete.
class BossScript : public BaseEnemyScript {
public:
    /// A bomb has gone off. Only a boss that rams has a rush to break off.
    virtual void CancelRush() {}
    /// The last pig of the wall that it hides behind is gone.
    virtual void OnDefendersPatternDead() {}
    virtual void SetBalanceValues(int /*hp*/, int /*dmg*/, int /*rocketDmg*/) {}

    engine::Vec2 SpawnPos;
    engine::Ref<EnemyScript> spawnedBomber;
};

}  // namespace game
