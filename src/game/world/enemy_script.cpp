/*
 * Runs a pig through its life in play. ResetEnemy restores its state, colliders, health and
 * movement; the visibility callbacks then start and stop its weapons and shield. Crossing the stop
 * line leads to a rush, which is retried until the pattern allows it. A stun halts movement,
 * fighting and the teleport cycle, and UnStun starts them again. Timers are set and cancelled by
 * method name, and the flags inPlay, Dead and stunned decide which of these steps still act.
 */
#include "game/world/enemy_script.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/shell/pools_manager.h"
#include "game/state/constants.h"
#include "game/world/health_script.h"
#include "game/world/move_enemy_script.h"
#include "game/world/pig_bomb_weapon.h"
#include "game/world/rocket_targer_marker.h"
#include "game/world/stun_stars_script.h"
#include "game/world/weapon_rocket_launcher_script.h"

namespace game {
namespace {

using engine::Layer;
using engine::Random;

constexpr float kMajorScale = 1.3f;
constexpr float kOverlapDelay = 0.5f;
constexpr float kRushRetrySeconds = 0.3f;
constexpr float kStandingSpeed = 0.01f;
constexpr int kShieldPeriod = 3;  // seconds
constexpr engine::Vec2 kStarsOffset{0, 0.5f};

constexpr int kUnderwater = 0, kAfloat = 1;  // height indexes; any higher one is aloft
constexpr int kSurfaceLine = 2, kLineCount = 6;
constexpr float kFirstTeleport = 2, kTeleportPeriod = 4, kTeleportFade = 0.34f;  // seconds

}  // namespace

ENGINE_COMPONENT(EnemyScript);

void EnemyScript::Describe(engine::Type<EnemyScript>& type) {
    type.Extends<BaseEnemyScript>();
    type.Field("SpawnHeights", &EnemyScript::SpawnHeights);
    type.Field("SpawnLinesYCoords", &EnemyScript::SpawnLinesYCoords);
    type.Field("DynamicEnemy", &EnemyScript::DynamicEnemy);
    type.Field("moveWhenAppear", &EnemyScript::moveWhenAppear);
    type.Field("ElectricDeathSpecialEffect", &EnemyScript::ElectricDeathSpecialEffect);
    type.Field("fallInWaterCollider", &EnemyScript::fallInWaterCollider);
    type.Field("overlapCollider", &EnemyScript::overlapCollider);
    type.Method("EnableOverlapCollider", &EnemyScript::EnableOverlapCollider);
    type.Method("TryRush", &EnemyScript::TryRush);
    type.Method("UnStun", &EnemyScript::UnStun);
    type.Method("Teleport", &EnemyScript::Teleport);
    type.Method("RealTeleport", &EnemyScript::RealTeleport);
    type.Method("RemoveFromScene", &EnemyScript::RemoveFromScene);
    type.Method("DeactivateSelf", &EnemyScript::DeactivateSelf);
    type.Method("OnDespawn", &EnemyScript::OnDespawn);
}

EnemyScript* EnemyScript::Of(const engine::Collider& collider) {
    return collider.Tag() == "Pig" ? collider.Owner().GetInParents<EnemyScript>() : nullptr;
}

void EnemyScript::OnFilled() {
    // RealTeleport indexes lines up to 5 without a check, so a shorter list is refused here. Pigs
    // that don't teleport may leave it empty.
    if (DynamicEnemy && std::ssize(SpawnLinesYCoords) < kLineCount)
        throw std::runtime_error("a teleporting pig needs six SpawnLinesYCoords");
}

void EnemyScript::Init() {
    BaseEnemyScript::Init();
    // Kept apart from the live scale, which ResetEnemy overwrites. Scaling the live one would
    // compound on reuse: 1.3, then 1.69.
    originalScale = Owner().LocalScale();
    const auto* marker = Owner().GetInChildren<RocketTargerMarker>();
    bodyTransform = marker ? &marker->Owner() : &Owner();
}

void EnemyScript::ResetEnemy(bool major, bool ally) {
    // Set before ResetColliders, which picks the layers by side.
    isAlly = ally;
    inPlay = true;
    KilledByShot = Dead = stunned = false;
    KilledByWeapon = WeaponId::kCrash;
    ResetColliders();
    ArmHealth();
    SetShieldRaised(false);

    // The height is read from where the pig stands, so it must be placed before the reset.
    if (SpawnHeights.size() > 1) SetHeight(HeightIdxAt(Owner().LocalPosition().y));
    StartTeleporting();
    if (mRocketLauncher) mRocketLauncher->BunchOfRockets = isBunchOfRockets;
    for (WeaponScript* weapon : Armament()) weapon->SetDamage(static_cast<float>(Dmg));
    if (moveScript) {
        moveScript->direction.x = ally ? 1 : -1;
        moveScript->SetSpeed(newSpeed);
    }
    // Comes after Dead is cleared, since StartMovement ignores a dead pig, and after the direction
    // and speed are set.
    StartMovement();

    // A random phase keeps pigs that appear together from idling in step.
    animator->SetFloat("idle_start_position", Random().Value());
    animator->SetTrigger("appear_on_screen");
    animator->SetBool("aim_down", aimDown);
    animator->SetBool("ally", ally);
    // The mirrored x turns an ally round; `major` enlarges enemies only.
    if (ally)
        Owner().SetLocalScale({-originalScale.x, originalScale.y});
    else
        Owner().SetLocalScale(originalScale * (major ? kMajorScale : 1));
}

void EnemyScript::ResetColliders() {
    const Layer side(isAlly ? "Player" : "Enemy");
    if (bodyCollider) {
        bodyCollider->Owner().layer = side;
        bodyCollider->SetEnabled(true);
    }
    if (shieldCollider) shieldCollider->Owner().layer = side;
    if (fallInWaterCollider) {
        // While this is off, a living pig can cross the surface without a splash.
        fallInWaterCollider->SetEnabled(false);
        fallInWaterCollider->Owner().tag = "Enemy";
    }
    if (!overlapCollider) return;
    overlapCollider->Owner().layer = Layer(isAlly ? "OverlapAllyPig" : "OverlapEnemyPig");
    overlapCollider->SetEnabled(!moveWhenAppear);
    if (moveWhenAppear) Call("EnableOverlapCollider", kOverlapDelay);
}

// Needs no null check, because ResetColliders schedules it only when the collider exists.
void EnemyScript::EnableOverlapCollider() { overlapCollider->SetEnabled(true); }

void EnemyScript::ResetForPreview() {
    animator->SetEnabled(false);
    hpScript->ResetHPObject(*this, Exposure::kWater);
    hpScript->DisableHpBar();
    hpScript->SetEnabled(false);
    if (moveScript) moveScript->SetEnabled(false);
    for (engine::Body* body : Owner().GetAllInChildren<engine::Body>()) body->SetSimulated(false);
}

void EnemyScript::OnVisible() {
    // A pig that has never been reset, such as a fresh preview, must not start shooting when it
    // comes into view.
    if (!inPlay) return;
    IsOnCamera = true;
    // A stunned pig only notes that it is visible; UnStun starts its weapons later.
    if (!Dead && !stunned) StartFighting();
}

void EnemyScript::OnInvisible() {
    if (!std::exchange(IsOnCamera, false)) return;
    StopFighting();
    Cancel("Teleport");
    SetShieldRaised(false);
}

std::vector<WeaponScript*> EnemyScript::Armament() const {
    std::vector<WeaponScript*> armament;
    if (!weapons.empty()) armament.push_back(weapons.front());
    if (mRocketLauncher) armament.push_back(mRocketLauncher);
    return armament;
}

PigBombWeapon* EnemyScript::BombWeapon() const {
    return weapons.empty() ? nullptr : dynamic_cast<PigBombWeapon*>(weapons.front().Get());
}

void EnemyScript::StartFighting() {
    // Clears the earlier cycle first, so that a repeated start does not leave two shield timers
    // running.
    StopFighting();
    for (WeaponScript* weapon : Armament()) weapon->ResetWeapon(this, 0, isAlly);
    // The first raise comes after 0, 1 or 2 seconds and the next ones every 3, which spreads out
    // the shields of a group.
    if (shielded) Repeat("ActivateShield", static_cast<float>(Random().Range(0, kShieldPeriod)), kShieldPeriod);
}

void EnemyScript::StopFighting() {
    for (WeaponScript* weapon : Armament()) weapon->CancelAutoAttack();
    Cancel("ActivateShield");
}

void EnemyScript::AppearOnOrigSizeScreen() {
    // The exchange makes this a single request: the flag is spent when the pattern is stopped.
    if (PatternScript && std::exchange(ShoudStopPatternWhenAppearOnScreen, false)) PatternScript->StopXMovement();
    // A pending retry means that the rush is already waiting its turn; another call would start a
    // second chain of retries.
    if (moveScript && inPlay && !Dead && !Pending("TryRush")) TryRush();
}

void EnemyScript::TryRush() {
    if (rushStarted) return;
    // The pattern decides by the pig's exposure and x whether it may go yet. A pig without a
    // pattern rushes at once.
    if (PatternScript && !PatternScript->CanRush(ExposedWeaponType, Owner().Position().x)) {
        Call("TryRush", kRushRetrySeconds);
        return;
    }
    moveScript->StopIfHaveRushAfterAppear();
    rushStarted = true;
}

void EnemyScript::TurnToShip() {
    // Only pigs that fly on past the ship, or that can rush, turn to it. A speed of 0.01 or less
    // counts as standing.
    const bool passingBy = PatternScript && !PatternScript->ShouldStopWhenAppear() && newSpeed > kStandingSpeed;
    if (!passingBy && !(moveScript && moveScript->HasRushModifier())) return;
    animator->SetBool("turn_to_ship", true);
    Cancel("Teleport");
    // The second half of a jump may already be due, so both halves are cancelled to keep the pig
    // at its height.
    Cancel("RealTeleport");
}

void EnemyScript::StopMovement(bool blockRush, bool onPlayerDeath) {
    if (!moveScript) return;
    moveScript->Stop(blockRush);
    if (Dead) moveScript->OnEnemyDespawn();
    if (!onPlayerDeath) return;
    moveScript->CancelRush();
    // Otherwise a stunned pig would wake and start to move and shoot after the player's death.
    Cancel("UnStun");
}

void EnemyScript::StartMovement() {
    if (moveScript && !Dead) moveScript->ResumeMovement();
}

void EnemyScript::StopXMovement() {
    if (moveScript) moveScript->SetXMovementZero();
}

void EnemyScript::AddSpeed(float amount) {
    if (moveScript) moveScript->AddSpeed(amount);
}

float EnemyScript::GetCurrentSpeed() const { return moveScript ? moveScript->GetSpeed() : 0; }

// Both bounds are inclusive and the first match wins: with bands -3 to -1 and -1 to 1, a y of -1
// gives 0. A y outside every band also counts as under water.
int EnemyScript::HeightIdxAt(float localY) const {
    for (int i = 0; i < std::ssize(SpawnHeights); ++i)
        if (SpawnHeights[i].x <= localY && localY <= SpawnHeights[i].y) return i;
    return kUnderwater;
}

void EnemyScript::SetHeight(int heightIdx) {
    currentHeightIdx = heightIdx;
    animator->SetInt("aimingAnimation", heightIdx);
    // Only a teleporting pig takes its exposure from its height; others keep their own. The cap
    // lets further heights still count as air.
    if (DynamicEnemy) ExposedWeaponType = std::min(Exposure::kUnderwater + heightIdx, Exposure::kAir);
}

void EnemyScript::StartTeleporting() {
    if (DynamicEnemy) Repeat("Teleport", kFirstTeleport, kTeleportPeriod);
}

void EnemyScript::Teleport() {
    animator->SetTrigger("teleport");
    // The move waits 0.34 seconds, so that the animation is under way when the pig changes place.
    Call("RealTeleport", kTeleportFade);
}

void EnemyScript::RealTeleport() {
    const int heights = static_cast<int>(SpawnHeights.size());
    // Until the rocket lesson is done, the last height is left out: of three heights, only 0 and 1
    // can be picked.
    const int allowed = WeaponRocketLauncherScript::rocketTapTutorComplete ? heights : heights - 1;
    std::vector<int> others;
    for (int i = 0; i < allowed; ++i)
        if (i != currentHeightIdx) others.push_back(i);
    // With two heights and the lesson not done, a pig at height 0 has nowhere to go and stays.
    if (others.empty()) return;

    SetHeight(Random().Pick(others));
    int line = kSurfaceLine;
    if (currentHeightIdx < kAfloat) line = Random().Range(0, kSurfaceLine);
    if (currentHeightIdx > kAfloat) line = Random().Range(kSurfaceLine + 1, kLineCount);
    Owner().SetLocalPosition({Owner().LocalPosition().x, SpawnLinesYCoords[line]});
}

void EnemyScript::Stun() {
    if (auto* stars = PoolsManager::Spawn<StunStarsScript>("StunStars", bodyTransform->Position() + kStarsOffset)) {
        stars->Owner().SetParent(bodyTransform);
        stars->Owner().SetLocalScale(1);
        stars->InitStunStars(Constants::PigsStunDuration);
    }
    // A dead pig gets the stars but no stun, so no UnStun is scheduled to set it going again.
    if (Dead) return;
    stunned = true;
    animator->SetBool("stunned", true);
    animator->SetFloat("idle_speed", 0);
    StopMovement(true, false);
    StopFighting();
    Cancel("Teleport");
    // A second stun restarts the full time; the first timer would end it early.
    Cancel("UnStun");
    Call("UnStun", Constants::PigsStunDuration);
}

// Clears the flag and the animation only, without setting weapons or movement going.
void EnemyScript::EndStun() {
    stunned = false;
    animator->SetBool("stunned", false);
    animator->SetFloat("idle_speed", 1);
}

void EnemyScript::UnStun() {
    EndStun();
    StartFighting();
    StartMovement();
    // Stun cancelled the cycle, so it begins afresh, with the next jump starting 2 seconds from
    // now.
    StartTeleporting();
}

}  // namespace game
