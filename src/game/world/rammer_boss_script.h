#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/template.h"
#include "game/world/boss_script.h"

namespace game {

/// Hides behind a shield and a wall of pigs. Each time the wall is down it drops the shield, sends a bomber and rams
/// the ship, unless a bomb puts it off.
class RammerBossScript final : public BossScript {
public:
    static void Describe(engine::Type<RammerBossScript>& type);

    void SetBalanceValues(int hp, int dmg, int rocketDmg) override;
    void StartFight() override;
    void OnDefendersPatternDead() override;
    /// Also ends every rush that has run its course: it goes back, and takes cover again.
    void CancelRush() override;
    void Die() override;

private:
    void PlayAppearAnimation() override { SailIn(); }
    void OnDespawn() override;

    void ActualRush();
    void StopRamming();
    void SpawnWallOfEnemiesWithDelay();
    void SpawnWallOfEnemies();
    void KillSpawnedPattern();

    float ramPreparationDuration = 3;  // seconds
    engine::Template wallOfEnemiesPattern;

    engine::Vec2 playerPos, startPos;
    /// There or back.
    engine::Tween ramTween;
    float ramDuration = 0;  // seconds
    int startCollideDmg = 0;
    bool firstWallSpawned = false;
};

}  // namespace game
