/*
 * Drives a boss that alternates between standing behind a wall of pigs and charging the ship. The
 * wall's defeat arrives in OnDefendersPatternDead, which drops the shield and schedules
 * ActualRush. The end of the rush, or a bomb that goes off, leads to CancelRush, which sends the
 * boss home and orders the next wall. Delayed calls and ramTween can outlive their phase, so the
 * methods cancel what is pending before they start something new.
 */
#include "game/world/rammer_boss_script.h"

#include "engine/animation/animator.h"
#include "game/battle/gameplay_generator.h"
#include "game/battle/player_script.h"
#include "game/shell/pools_manager.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/world/enemy_script.h"
#include "game/world/health_script.h"
#include "game/world/pig_pattern_script.h"
#include "game/world/special_effects_helper.h"

namespace game {
namespace {

using engine::Ease;
using engine::Vec2;

constexpr float kWallDistance = 2.5f;
constexpr Vec2 kRamOffset{1.5f, 0};  // from the ship
constexpr float kHomeRadius = 0.2f;
constexpr float kReturnFactor = 1.5f;  // of the time that the rush takes

// Seconds
constexpr float kRamTimePerUnit = 0.3f;
constexpr float kRushHeadStart = 0.2f;
constexpr float kWallDelay = 1.5f, kShieldDelay = 2;

}  // namespace

ENGINE_COMPONENT(RammerBossScript);

void RammerBossScript::Describe(engine::Type<RammerBossScript>& type) {
    type.Extends<BossScript>();
    type.Field("ramPreparationDuration", &RammerBossScript::ramPreparationDuration);
    type.Field("wallOfEnemiesPattern", &RammerBossScript::wallOfEnemiesPattern);
    type.Method("ActualRush", &RammerBossScript::ActualRush);
    type.Method("SpawnWallOfEnemies", &RammerBossScript::SpawnWallOfEnemies);
}

void RammerBossScript::SetBalanceValues(int hp, int dmg, int rocketDmg) {
    BossScript::SetBalanceValues(hp, dmg, rocketDmg);
    startCollideDmg = CollideDmg = dmg;
    // The ship's position is read here once, and later rushes aim at this spot.
    playerPos = Ship().Owner().Position();
    hpScript->IsImmuneForCollide = true;
}

void RammerBossScript::StartFight() {
    if (fightStarted) return;
    // Home has to be known before CancelRush below, which measures the distance to it. As the boss
    // is still there, that call brings the first wall and the shield at once.
    startPos = Owner().Position();
    BossScript::StartFight();
    DropAnchor();
    CancelRush();
}

void RammerBossScript::OnDefendersPatternDead() {
    if (Dead || !Running()) return;
    // This also clears CurrentPatternScript. CancelRush would otherwise take the beaten wall for a
    // standing one and refuse to break off the rush.
    KillSpawnedPattern();
    // A bomb that finished this wall has ordered another, which would come up in the middle of the rush.
    Cancel("SpawnWallOfEnemies");
    DeactiveteShield();
    SpawnBomber();
    animator->SetBool("prepare_rush", true);
    animator->SetFloat("rush_climb", playerPos.y - startPos.y);
    // With a preparation of 1.5 seconds, the rush starts after 1.3.
    Call("ActualRush", ramPreparationDuration - kRushHeadStart);
}

void RammerBossScript::ActualRush() {
    CollideDmg = startCollideDmg;
    animator->SetBool("prepare_rush", false);
    animator->SetBool("rushing", true);
    const Vec2 target = playerPos + kRamOffset;
    // From x = 8 to a target at x = 3 the rush takes 5 * 0.3 = 1.5 seconds, and the way back 1.5 *
    // 1.5 = 2.25.
    ramDuration = (Owner().Position().x - target.x) * kRamTimePerUnit;
    ramTween = TweenPosition(Owner(), target, ramDuration).With(Ease::OutQuad).Then(*this, [this] { CancelRush(); });
    Singletons::Get<SfxManager>()->PlayRushAttackSound();
}

void RammerBossScript::StopRamming() {
    Cancel("ActualRush");
    ramTween.Kill();
    animator->SetBool("prepare_rush", false);
    animator->SetBool("rushing", false);
}

// Until the first wall has been ordered, a pattern that is still current does not block this call.
void RammerBossScript::CancelRush() {
    // A bomb may be what killed it, and a mine of the last wave may go off before it has taken its place.
    if (Dead || !fightStarted) return;
    // Behind a wall that stands there is no rush to break off, and a new wall would undo what was done to this one.
    if (firstWallSpawned && SpecialEffectsHelper::generator->CurrentPatternScript) return;
    StopRamming();
    Cancel("ActivateShield");
    if (startPos.x - Owner().Position().x <= kHomeRadius) {
        SpawnWallOfEnemiesWithDelay();
        ActivateShield();
        return;
    }
    ramTween = TweenPosition(Owner(), startPos, ramDuration * kReturnFactor).With(Ease::InOutQuad).Then(*this, [this] {
        SpawnWallOfEnemiesWithDelay();
    });
    Call("ActivateShield", kShieldDelay);
}

void RammerBossScript::SpawnWallOfEnemiesWithDelay() {
    if (!std::exchange(firstWallSpawned, true)) return SpawnWallOfEnemies();
    // Several orders in quick succession collapse into one wall, timed from the last of them.
    Cancel("SpawnWallOfEnemies");
    Call("SpawnWallOfEnemies", kWallDelay);
}

void RammerBossScript::SpawnWallOfEnemies() {
    KillSpawnedPattern();
    auto* wall = PoolsManager::Spawn<PigPatternScript>(wallOfEnemiesPattern, {Owner().Position().x - kWallDistance, 0});
    SpecialEffectsHelper::generator->CurrentPatternScript = wall;
    if (wall) wall->Reset(false);
}

void RammerBossScript::KillSpawnedPattern() {
    // Reading and clearing the pointer together makes a second call return early, as when
    // OnDespawn follows Die.
    const PigPatternScript* wall = std::exchange(SpecialEffectsHelper::generator->CurrentPatternScript, nullptr);
    if (!wall) return;
    for (EnemyScript* pig : PigPatternScript::enemies) pig->Die();
    PoolsManager::Despawn(wall->Owner());
}

void RammerBossScript::Die() {
    if (Dead) return;
    BossScript::Die();
    StopRamming();
    KillSpawnedPattern();
}

void RammerBossScript::OnDespawn() {
    BossScript::OnDespawn();
    StopRamming();
    KillSpawnedPattern();
}

}  // namespace game
