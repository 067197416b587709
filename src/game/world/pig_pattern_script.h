#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/world/i_pig_spawner.h"

namespace game {

class BaseMovementModifier;

/// One wave of pigs. It spawns them one by one, and reports when the last is gone.
class PigPatternScript final : public engine::Component, public IPigSpawner {
public:
    static void Describe(engine::Type<PigPatternScript>& type);

    /// Starts the wave where the pattern stands.
    void Reset(bool isTutor);
    /// Gives the pattern back to the pool with all that it has spawned, and reports nothing.
    void DespawnSelf();

    void OnPigDead(EnemyScript& enemy) override;
    bool CanRush(int enemyType, float xPos) const override { return IsFirstInLine(enemies, enemyType, xPos); }
    void StopXMovement() override;
    bool ShouldStopWhenAppear() const override { return StopWhenAppear; }
    /// Whether some pig adds points of its own to the level's: they suit the one tier of the level that brings it.
    bool HasOwnPoints() const;

    /// The pigs of the pattern that started last. A dead one stays until its death has played out.
    inline static PigList enemies;
    inline static bool IsInBossFight = false;

    /// The template of each pig, in spawn order.
    std::vector<std::string> EnemiesInPattern;
    /// Unless the template gives one, just enough for its pigs.
    float PatternWidth = 0;
    /// It starts inside the view rather than beyond its right edge.
    bool SpawnOnScreen = false;

private:
    struct Pig {
        static void Describe(engine::Type<Pig>& type);

        engine::Template kind;
        engine::Vec2 at;
        /// Added to the level's values. Any extra HP makes it a major pig.
        int ExtraHp = 0, ExtraDmg = 0, CollideExtraDmg = 0;
        std::optional<float> speed;
        bool bunchOfRockets = false, shield = false;
        /// A movement modifier, or none.
        engine::Template move;
    };

    /// Deals out start arguments among the modifiers of one name, so that a row of pigs moves out of step.
    struct MovementModifierData {
        std::string Name;
        float currentStartArgument = 0;
        int countOfModifiersInPattern = 0;
    };

    void OnFilled() override;
    void OnDespawn();

    engine::Routine SpawnPatternContent(bool isTutor);
    /// False when the pool has no such pig.
    bool SpawnPig(const Pig& entry, BaseMovementModifier* modifier);
    void Fail(const std::string& what);
    void AnalyzeMovementModifier();
    MovementModifierData& DataOf(const BaseMovementModifier& modifier);
    float GetYMoveStartArgumentForMovmentModifierByName(const BaseMovementModifier& modifier);
    void ReportDefeat();

    std::vector<Pig> pigs;
    /// For the pigs that name none.
    std::optional<float> speed;
    /// The whole wave halts once its last pig has passed the stop line.
    bool StopWhenAppear = false;

    engine::RoutineHandle spawning;
    std::vector<MovementModifierData> movementModifiersData;
    /// By pig, until that pig takes its modifier over.
    std::vector<engine::Ref<BaseMovementModifier>> movementModifiersObjects;
};

}  // namespace game
