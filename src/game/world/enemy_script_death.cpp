/*
 * Carries a pig from a crash or its last hit point back to the pool. Die shuts off its fighting,
 * colliders and movement, counts the kill and starts a chain of delayed calls: RemoveFromScene
 * after 2.2 seconds, then DeactivateSelf half a second later. ForgetLife resets the state of one
 * life and is shared by that chain and OnDespawn, so it has to bear running twice. Since it
 * cancels every pending call, whatever should still happen is scheduled after it.
 */
#include <limits>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/battle/gameplay_generator.h"
#include "game/battle/player_script.h"
#include "game/shell/pools_manager.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/world/enemy_script.h"
#include "game/world/game_hud_script.h"
#include "game/world/health_script.h"
#include "game/world/move_enemy_script.h"
#include "game/world/piastre_script.h"
#include "game/world/pig_bomb_weapon.h"
#include "game/world/special_effects_helper.h"

namespace game {
namespace {

constexpr float kDeathSeconds = 2.2f, kRemovedSeconds = 0.5f;
constexpr engine::Vec2 kOffStage{-15, -15};
constexpr float kSecondLifeSpeed = 0.5f;
constexpr float kSinkingPace = 0.15f;  // of a wreck's fall, once it is in the water

// A pig may lack either collider, and a missing one counts as no contact.
bool Touches(const engine::Collider* own, const engine::Collider& other) { return own && own->IsTouching(other); }

}  // namespace

// A dead pig crashes too: what it ran into may have heard of the contact first, and a wreck may land on someone.
void EnemyScript::OnTriggerEnter(engine::Collider& other) {
    const bool intoPig = other.Tag() == "Pig";
    // CollideDmg doubles as the mark that a crash is still to come: it drops to 0 once spent, so a
    // pig deals crash damage once in a life.
    if (CollideDmg < 1 || (!intoPig && other.Tag() != "Player")) return;
    // A living pig crashes only with its shield or body. Die disables the body, so a wreck takes
    // the contact as it comes.
    if (!Dead && !Touches(shieldCollider, other) && !Touches(bodyCollider, other)) return;

    const engine::Vec2 position = bodyTransform->Position();
    SpecialEffectsHelper::CrashHit(position);
    auto* health = other.Owner().Get<HealthScript>();
    // Leaving here keeps CollideDmg unspent for something that can be hurt.
    if (!health) return;

    const auto crashDamage = static_cast<float>(std::exchange(CollideDmg, 0));
    // An ordinary pig is sunk outright, whatever it has left; a boss or the ship loses just the
    // crash damage. With CollideDmg 20, a ship part at 50 goes to 30, while a pig at 50 goes to 0.
    const float damage = intoPig && !health->isBoss ? std::numeric_limits<float>::max() : crashDamage;
    // The weapon id decides how HealthScript treats the hit. As kCrash it passes a pig's shield,
    // shows no marker and doesn't count as a shot; as kCannon against the ship it is stopped by a
    // raised shield and shows its number.
    health->Damage(position, damage, 0, intoPig ? WeaponId::kCrash : WeaponId::kCannon, false, true);
}

void EnemyScript::Die() {
    if (Dead) return;
    BaseEnemyScript::Die();
    // This must precede the delayed RemoveFromScene below, which it would otherwise cancel,
    // leaving the wreck on the stage.
    CancelAll();
    EndStun();

    SetShieldRaised(false);
    if (bodyCollider) bodyCollider->SetEnabled(false);
    if (overlapCollider) overlapCollider->SetEnabled(false);
    if (fallInWaterCollider) {
        fallInWaterCollider->Owner().tag = "DeadPig";
        fallInWaterCollider->SetEnabled(true);
    }
    // With this tag the object no longer matches the "Pig" that shots and crashes look for.
    Owner().tag = "DeadPig";
    StopMovement(true, false);
    PlayDeathAnimation();
    Call("RemoveFromScene", kDeathSeconds);

    if (GameHUDScript* hud = Singletons::Get<SpecialEffectsHelper>()->GameHud(); hud && !isAlly) hud->EnemyKilled();
    // HealthScript sets this just before it calls Die, for every weapon but kCrash. Pigs lost to a
    // crash therefore bring no score, coin or bomb.
    if (KilledByShot)
        RewardKill();
    else
        Singletons::Get<SfxManager>()->PlayDeathFromCrashAudio();
}

void EnemyScript::PlayDeathAnimation() {
    animator->SetBool("dead", true);
    switch (KilledByWeapon) {
        case WeaponId::kCrash:
        // A shield ram looks like a crash but is still rewarded, because HealthScript counts it as
        // a shot.
        case WeaponId::kShieldRam: animator->SetBool("killed_by_crash", true); break;
        case WeaponId::kTesla:
            animator->SetBool("killed_by_electricity", true);
            Singletons::Get<SfxManager>()->PlayDeathFromTeslaAudio();
            if (ElectricDeathSpecialEffect) ElectricDeathSpecialEffect->SetActive(true);
            break;
        default: animator->SetBool("killed_by_weapon", true);
    }
}

void EnemyScript::RewardKill() {
    const engine::Vec2 position = Owner().Position();
    Singletons::Get<SfxManager>()->PlayDeathFromShotAudio(Owner().name);
    if (const auto& driver = SpecialEffectsHelper::generator; driver && driver->Player)
        driver->Player->OnEnemyKilling(score, position);
    if (!isAlly) PiastreScript::Throw(position, false);
    // A pig rammed by a shield gives its score and coin but drops no bomb.
    if (KilledByWeapon != WeaponId::kShieldRam) DropBomb();
}

void EnemyScript::DropBomb() {
    if (PigBombWeapon* weapon = BombWeapon()) weapon->DropBomb(true);
}

void EnemyScript::OnFellInWater() { animator->SetFloat("fall_speed", kSinkingPace); }

void EnemyScript::RemoveFromScene() {
    // It comes first because it cancels all calls, and would take the DeactivateSelf scheduled
    // below with it.
    ForgetLife();
    Owner().SetPosition(kOffStage);
    Call("DeactivateSelf", kRemovedSeconds);
}

// The animator starts afresh by itself when the pig is switched off.
void EnemyScript::ForgetLife() {
    CancelAll();
    StopFighting();
    inPlay = IsOnCamera = rushStarted = false;
    shielded = isBunchOfRockets = ShoudStopPatternWhenAppearOnScreen = false;
    // With CollideDmg at 0, OnTriggerEnter ignores any contact that still arrives.
    HP = Dmg = CollideDmg = 0;
    newSpeed = kSecondLifeSpeed;
    Owner().SetLocalScale(originalScale);
    Owner().tag = "Enemy";
    if (ElectricDeathSpecialEffect) ElectricDeathSpecialEffect->SetActive(false);
    if (moveScript) moveScript->OnEnemyDespawn();
    if (PigBombWeapon* weapon = BombWeapon()) weapon->ResetWeapon(this, 0, false);
}

// It goes back only after the report, which may start the next wave: that must not be handed this very pig.
void EnemyScript::DeactivateSelf() {
    if (PatternScript) PatternScript->OnPigDead(*this);
    PoolsManager::Despawn(Owner());
}

// A pig can also be taken off the stage alive, or in the middle of its death.
void EnemyScript::OnDespawn() {
    // Once this is cleared and ForgetLife has dropped a waiting DeactivateSelf, a pig taken away
    // in mid-death reports nothing to its pattern.
    PatternScript = nullptr;
    ForgetLife();
}

}  // namespace game
