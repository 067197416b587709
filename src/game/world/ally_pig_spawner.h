#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/world/i_pig_spawner.h"

namespace game {

class HealthScript;

/// Puts the pigs that a ship's generators hatch on free lanes beside it.
class AllyPigSpawner final : public engine::Component, public IPigSpawner {
public:
    /// Before each fight. `hpScript` is the hull's, which medics heal.
    void Setup(bool isMPOpponent, int hullType, HealthScript* hpScript);

    void SpawnPigMedic(int hp, int healSpeed);
    /// A gunner.
    void SpawnPigMK1(int hp, int dmg);
    /// A rammer, a bomber or a miner.
    void SpawnPigMK2(int hp, int dmg);
    void KillAllSpawnedPigs();

    void OnPigDead(EnemyScript& enemy) override;
    bool CanRush(int enemyType, float xPos) const override { return IsFirstInLine(aliveAllyPigs, enemyType, xPos); }
    void StopXMovement() override {}
    bool ShouldStopWhenAppear() const override { return false; }

private:
    /// Null when the pool has no such pig.
    EnemyScript* SpawnPig(std::string_view name, int hp, int dmg, engine::Vec2 spawnPoint);
    engine::Vec2 GetPigSpawnPoint(bool medic);
    void UpdatePigSpawnPositions();
    std::vector<float> CalculateFreeYSpaces(std::span<const float> spaces, float xCoord) const;

    PigList aliveAllyPigs;
    /// The lanes that the hull leaves free.
    std::vector<float> medicSpawnLines;
    float medicSpawnXCoord = 0, attackPigsSpawnXCoord = 0;
    bool spawnPositionsKnown = false;
    bool isMPOpponentPigsSpawner = false;
    engine::Ref<HealthScript> playerHealthScript;
};

}  // namespace game
