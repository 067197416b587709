/*
 * Runs a wave from its template data to its defeat. Reset starts a routine that spawns the
 * movement modifiers, counts them by name, then spawns the pigs one at a time and hands each its
 * modifier. OnPigDead shrinks the static list of pigs and, when it is empty, reports to the
 * generator, or to the boss in a boss fight. As patterns share that list, the one that starts last
 * takes it over.
 */
#include "game/world/pig_pattern_script.h"

#include <algorithm>

#include "game/battle/gameplay_generator.h"
#include "game/shell/pools_manager.h"
#include "game/state/local_data.h"
#include "game/world/base_movement_modifier.h"
#include "game/world/boss_script.h"
#include "game/world/enemy_script.h"
#include "game/world/pig_balance.h"
#include "game/world/special_effects_helper.h"

namespace game {
namespace {

constexpr float kModifierPause = 0.02f, kPigPause = 0.01f, kVisiblePigPause = 0.07f;  // seconds
constexpr float kPigRoom = 1;  // between the outermost pig's middle and the pattern's edge
constexpr float kLoneBomberBoost = 0.6f;

}  // namespace

ENGINE_COMPONENT(PigPatternScript);

void PigPatternScript::Pig::Describe(engine::Type<Pig>& type) {
    type.Field("kind", &Pig::kind);
    type.Field("at", &Pig::at);
    type.Field("hp", &Pig::ExtraHp);
    type.Field("dmg", &Pig::ExtraDmg);
    type.Field("crashDmg", &Pig::CollideExtraDmg);
    type.Field("speed", &Pig::speed);
    type.Field("volleys", &Pig::bunchOfRockets);
    type.Field("shield", &Pig::shield);
    type.Field("move", &Pig::move);
}

void PigPatternScript::Describe(engine::Type<PigPatternScript>& type) {
    type.Field("pig", &PigPatternScript::pigs);
    type.Field("speed", &PigPatternScript::speed);
    type.Field("width", &PigPatternScript::PatternWidth);
    type.Field("onScreen", &PigPatternScript::SpawnOnScreen);
    type.Field("stops", &PigPatternScript::StopWhenAppear);
    type.Method("OnDespawn", &PigPatternScript::OnDespawn);
}

void PigPatternScript::OnFilled() {
    float reach = 0;
    for (const Pig& pig : pigs) {
        EnemiesInPattern.push_back(pig.kind.Name());
        reach = std::max(reach, std::abs(pig.at.x));
    }
    // Pigs at x = -2 and x = 3 give a reach of 3, hence a width of 2 * (3 + 1) = 8. The farther
    // side counts for both, so the pattern's origin stays in the middle.
    if (PatternWidth == 0) PatternWidth = 2 * (reach + kPigRoom);
}

// Speed, volleys, shield and movement do not count as points.
bool PigPatternScript::HasOwnPoints() const {
    return std::ranges::any_of(pigs, [](const Pig& pig) { return pig.ExtraHp || pig.ExtraDmg || pig.CollideExtraDmg; });
}

void PigPatternScript::Reset(bool isTutor) { spawning = Start(SpawnPatternContent(isTutor)); }

engine::Routine PigPatternScript::SpawnPatternContent(bool isTutor) {
    enemies.clear();
    // One slot for each pig, null where it names no modifier, so that index i means the same pig
    // in both loops.
    movementModifiersObjects.assign(pigs.size(), nullptr);
    for (size_t i = 0; i < pigs.size(); ++i) {
        if (!pigs[i].move) continue;
        movementModifiersObjects[i] = PoolsManager::Spawn<BaseMovementModifier>(pigs[i].move);
        if (!movementModifiersObjects[i]) co_return Fail("move modifier " + pigs[i].move.Name());
        co_await engine::Seconds(kModifierPause);
    }
    // The count has to be complete before the first pig spawns, because the step between start
    // arguments is divided by it.
    AnalyzeMovementModifier();

    const float pause = isTutor || SpawnOnScreen ? kVisiblePigPause : kPigPause;
    for (size_t i = 0; i < pigs.size(); ++i) {
        if (!SpawnPig(pigs[i], movementModifiersObjects[i])) co_return Fail(pigs[i].kind.Name());
        // The pig has the modifier now. If the slot kept it, OnDespawn would give it back to the
        // pool while the pig still used it.
        movementModifiersObjects[i] = nullptr;
        co_await engine::Seconds(pause);
    }

    GameplayGenerator* driver = SpecialEffectsHelper::generator;
    if (driver) driver->OnEnemyPatternSpawned(isTutor);
    if (!enemies.empty()) {
        enemies.back()->ShoudStopPatternWhenAppearOnScreen = StopWhenAppear;
        co_return;
    }
    // No pig's death will ever end an empty wave.
    if (driver) driver->FailedToSpawnPattern();
    DespawnSelf();
}

bool PigPatternScript::SpawnPig(const Pig& entry, BaseMovementModifier* modifier) {
    auto* pig = PoolsManager::Spawn<EnemyScript>(entry.kind);
    if (!pig) return false;
    pig->Owner().SetParent(&Owner());
    pig->Owner().SetLocalPosition(entry.at);
    pig->PatternScript = {this, *this};

    const PigBalance level = LocalData::FightMode == Fight::kPigHunt ? PigBalance::OfHunt() : PigBalance::OfAdventure();
    pig->HP = level.hp + entry.ExtraHp;
    pig->Dmg = level.dmg + entry.ExtraDmg;
    pig->CollideDmg = level.collideDmg + entry.CollideExtraDmg;
    // The pig's own speed wins over the pattern's. With neither, SetSpeed is not called.
    if (const std::optional<float> pace = entry.speed ? entry.speed : speed) pig->SetSpeed(*pace);
    pig->isBunchOfRockets = entry.bunchOfRockets;
    pig->shielded = entry.shield;

    if (modifier) {
        modifier->startArgument = GetYMoveStartArgumentForMovmentModifierByName(*modifier);
        modifier->Owner().SetParent(&pig->Owner(), engine::Keep::LocalPose);
    }
    pig->ResetEnemy(entry.ExtraHp > 0, false);
    enemies.emplace_back(pig);
    return true;
}

// One missing pig or modifier ends the whole wave: DespawnSelf takes back the pigs spawned so far,
// and OnDespawn the modifiers that no pig has taken over. The generator hears of a failure, not of
// a defeat.
void PigPatternScript::Fail(const std::string& what) {
    engine::Log("Pattern {} could not spawn {}", Owner().name, what);
    if (SpecialEffectsHelper::generator) SpecialEffectsHelper::generator->FailedToSpawnPattern();
    DespawnSelf();
}

void PigPatternScript::AnalyzeMovementModifier() {
    movementModifiersData.clear();
    for (const BaseMovementModifier* modifier : movementModifiersObjects)
        if (modifier) ++DataOf(*modifier).countOfModifiersInPattern;
}

// The first modifier of a name creates the record and gives it its starting argument. The
// reference holds until another name is added, which may move the vector's storage.
PigPatternScript::MovementModifierData& PigPatternScript::DataOf(const BaseMovementModifier& modifier) {
    const std::string& name = modifier.Owner().name;
    const auto found = std::ranges::find(movementModifiersData, name, &MovementModifierData::Name);
    if (found != movementModifiersData.end()) return *found;
    return movementModifiersData.emplace_back(MovementModifierData{name, modifier.startArgument});
}

// Returns the argument for this pig and moves the record on for the next, so the calls must follow
// spawn order. With four modifiers, MaxArgument 6, DoNotCountEnemies 1 and a start of 0, the step
// is 6 / 3 = 2 and the pigs get 0, 2, 4 and 6. In the opposite mode the argument flips between
// minimum and maximum.
float PigPatternScript::GetYMoveStartArgumentForMovmentModifierByName(const BaseMovementModifier& modifier) {
    constexpr float kAtMinimum = 0.1f;
    MovementModifierData& data = DataOf(modifier);
    const float current = data.currentStartArgument;
    if (modifier.shouldIncreaseStartArgument) {
        // The floor of 1 prevents a division by zero when DoNotCountEnemies covers the whole
        // group.
        const int steps = std::max(1, data.countOfModifiersInPattern - modifier.DoNotCountEnemies);
        data.currentStartArgument += modifier.MaxArgument / static_cast<float>(steps);
    } else if (modifier.shouldOppositeStartArgument && !modifier.sameStartArgument) {
        const bool atMinimum = current < modifier.MinArgument + kAtMinimum;
        data.currentStartArgument = atMinimum ? modifier.MaxArgument : modifier.MinArgument;
    }
    return current;
}

void PigPatternScript::OnPigDead(EnemyScript& enemy) {
    // A pig that is not listed belongs to a wave that another has replaced.
    if (std::erase(enemies, &enemy) == 0) return;
    if (enemies.empty()) {
        ReportDefeat();
    } else if (std::ranges::all_of(enemies, &EnemyScript::IsBomberEnemy)) {
        // This runs again after each further death, so the bombers that are left get another boost
        // whenever one of them falls.
        for (EnemyScript* bomber : enemies) {
            bomber->AddSpeed(kLoneBomberBoost);
            bomber->StartMovement();
        }
    }
}

void PigPatternScript::ReportDefeat() {
    if (GameplayGenerator* driver = SpecialEffectsHelper::generator) {
        if (!IsInBossFight)
            driver->OnPatternDead();
        else if (driver->CurrentBoss)
            driver->CurrentBoss->OnDefendersPatternDead();
    }
    // A tutorial's wave is sent again until its lesson is learnt.
    if (!spawning.Running()) PoolsManager::Despawn(Owner());
}

void PigPatternScript::StopXMovement() {
    for (EnemyScript* pig : enemies) pig->StopXMovement();
}

void PigPatternScript::DespawnSelf() {
    for (engine::Object* pig : Owner().Children()) {
        // The pig leaves the shared list before it goes to the pool, so the list keeps no pointer
        // to a pooled object. The pigs have to go before the pattern does, since OnDespawn
        // detaches the children it still finds.
        std::erase(enemies, pig->Get<EnemyScript>());
        PoolsManager::Despawn(*pig);
    }
    PoolsManager::Despawn(Owner());
}

void PigPatternScript::OnDespawn() {
    for (BaseMovementModifier* modifier : std::exchange(movementModifiersObjects, {}))
        if (modifier) PoolsManager::Despawn(modifier->Owner());
    // Pigs that are still dying do so in sight.
    for (engine::Object* pig : Owner().Children()) pig->SetParent(nullptr);
}

}  // namespace game
