/*
 * Adds to the shared cat weapon what the captain and the cannon cats do differently: a muzzle
 * effect, a shell that turns in flight, and a mission count that skips the captain. A shot by the
 * player's hand also closes the shooting lesson if one is running. That lesson is tracked in
 * static state of SpecialEffectsHelper, so a static method can end it.
 */
#include "game/battle/cannon_script.h"

#include "engine/physics/body.h"
#include "game/battle/gameplay_generator.h"
#include "game/online/analytics_events_handler.h"
#include "game/shell/esc_handler.h"
#include "game/shell/singletons.h"
#include "game/shell/tutorial_blackout.h"
#include "game/state/local_data.h"
#include "game/world/game_hud_script.h"
#include "game/world/special_effects_helper.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(CannonScript);

CannonScript::CannonScript()
    : CatWeaponScript({.sightLineColor = Color::FromRgb(0x732a2d),
                       .maxElevation = 40,
                       .speedSpread = 0.2f,
                       .mission = "Mission_Activate_Universal"}) {}

bool CannonScript::Attack() {
    if (!CatWeaponScript::Attack()) return false;
    EndShootTutorialIfActive();
    return true;
}

void CannonScript::PlayMuzzleEffect() { SpecialEffectsHelper::CannonEffect(Owner().Position(), IsEnemy); }

void CannonScript::CountUse() const {
    if (itemId != ItemId::kCaptain) CatWeaponScript::CountUse();
}

void CannonScript::LaunchAt(Body& shot, float place, Vec2 targetPos, float time) {
    CatWeaponScript::LaunchAt(shot, place, targetPos, time);
    // It lands as far nose down as it left nose up.
    const Vec2 barrel = BarrelDirection();
    // A barrel at 30 degrees and a flight of 1.5 seconds give -40 degrees a second, 60 in all,
    // from 30 up to 30 down. Facing left, the lift is measured from 180. `time` must not be zero.
    shot.angularVelocity = -2 * DeltaAngle(barrel.x < 0 ? 180 : 0, barrel.Angle()) / time;
}

void CannonScript::EndShootTutorialIfActive() {
    constexpr int kShotReminder = 4000;
    const bool firstLesson = SpecialEffectsHelper::currentTutorial == SpecialEffectsHelper::kCaptainShotTutorial;
    if (!firstLesson && SpecialEffectsHelper::currentTutorial != kShotReminder) return;

    // `firstLesson` is tested first, so a reminder does not use up the one-time flag.
    if (firstLesson && LocalData::CapShotTutorCompletEventSent.RaiseOnce()) {
        AnalyticsEventsHandler::DesignEventGA("Progress:Cap_Shoot_Tutor:CapShootTutorComplete");
        AnalyticsEventsHandler::DesignEvent("Tutorials", "CapShoot", "CapShootComplete", true, true);
    }

    auto& hub = *Singletons::Get<SpecialEffectsHelper>();
    SpecialEffectsHelper::currentTutorial = SpecialEffectsHelper::kNoTutorial;
    hub.StopTimeSlowing();
    hub.HideConnectTutorialHand();
    SpecialEffectsHelper::SlowMotion(1);
    SpecialEffectsHelper::generator->CompleteTutorial();
    hub.GameHud()->ActivateControls();
    hub.EscHandler()->TutorBlackout->Hide();
}

}  // namespace game
