/*
 * Alternates a boss between firing with the shield down and waiting behind it. Entering a state
 * arms that state's timer, and OnUpdate starts the other state when it runs out.
 */
#include "game/world/rocket_sub_boss.h"

#include "game/world/weapon_rocket_launcher_script.h"

namespace game {
namespace {

constexpr float kFirstOpening = 0.33f, kFirstVolleyDelay = 0.35f;  // seconds

/// True in the frame in which it runs out.
bool RunDown(float& timer) { return timer > 0 && (timer -= engine::Time::RealDelta()) <= 0; }

}  // namespace

ENGINE_COMPONENT(RocketSubBoss);

void RocketSubBoss::Describe(engine::Type<RocketSubBoss>& type) {
    type.Extends<BossScript>();
    type.Field("ShieldedStateDuration", &RocketSubBoss::ShieldedStateDuration);
    type.Field("RocketShootStateDuration", &RocketSubBoss::RocketShootStateDuration);
    type.Method("StartRocketShotState", &RocketSubBoss::StartRocketShotState);
}

void RocketSubBoss::SetBalanceValues(int hp, int dmg, int rocketDmg) {
    BossScript::SetBalanceValues(hp, dmg, rocketDmg);
    mRocketLauncher->BunchOfRockets = true;
    ActivateShield();
}

void RocketSubBoss::StartFight() {
    // Without this guard a repeated call would queue a second opening volley.
    if (fightStarted || Dead) return;
    BossScript::StartFight();
    DropAnchor();
    DeactiveteShield();
    Call("StartRocketShotState", kFirstOpening);
}

void RocketSubBoss::OnUpdate() {
    // The timers count real time, and would go on through their states in a pause.
    if (Dead || engine::Time::Scale() == 0) return;
    // A timer at or below zero is idle. One at 0.01 in a frame of 0.02 ends at -0.01, reports once
    // and is skipped afterwards.
    if (RunDown(shieldedStateDurationTimer)) {
        DeactiveteShield();
        StartRocketShotState();
    }
    // Checked second, so a firing timer armed just above already loses this frame's time.
    if (RunDown(rocketShootStateTimer)) StartShieldedState();
}

void RocketSubBoss::StartRocketShotState() {
    mRocketLauncher->ResetWeaponWithExactReload(this, 0, kFirstVolleyDelay);
    rocketShootStateTimer = RocketShootStateDuration;
}

void RocketSubBoss::StartShieldedState() {
    // Firing is called off before the shield rises.
    mRocketLauncher->CancelAutoAttack();
    ActivateShield();
    SpawnBomber();
    shieldedStateDurationTimer = ShieldedStateDuration;
}

}  // namespace game
