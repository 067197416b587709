/*
 * Connects a battle's shared objects and stages its tutorials, opening dialog and death camera.
 * OnInitOrAwake fills the static references through which other code reaches the camera shake, the
 * sounds and the ground, so it has to run before they are used. ShowTutorial slows time and may
 * leave a pointing hand in handScript, which HideConnectTutorialHand later dismisses.
 */
#include "game/world/special_effects_helper.h"

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/text/localization.h"
#include "game/battle/gameplay_generator.h"
#include "game/battle/player_script.h"
#include "game/modes/gameplay_screen_menu.h"
#include "game/online/analytics_events_handler.h"
#include "game/shell/connect_tutorial_hand.h"
#include "game/shell/dialogs_menu.h"
#include "game/shell/esc_handler.h"
#include "game/shell/pools_manager.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/tutorial_blackout.h"
#include "game/state/local_data.h"
#include "game/world/base_enemy_script.h"
#include "game/world/camera_follow.h"
#include "game/world/camera_shake.h"
#include "game/world/combo_lable_game_world.h"
#include "game/world/game_hud_script.h"
#include "game/world/weapon_rocket_launcher_script.h"
#include "platform/store/key_value_store.h"

namespace game {

using engine::Vec2;

ENGINE_COMPONENT(SpecialEffectsHelper);

void SpecialEffectsHelper::Describe(engine::Type<SpecialEffectsHelper>& type) {
    type.Field("cameraFollowScript", &SpecialEffectsHelper::cameraFollowScript);
    type.Field("escHandler", &SpecialEffectsHelper::escHandler);
    type.Field("gameHud", &SpecialEffectsHelper::gameHud);
    type.Field("sightLine", &SpecialEffectsHelper::sightLine);
    type.Field("Ground", &SpecialEffectsHelper::Ground);
    type.Field("ThunderStrikeParticles", &SpecialEffectsHelper::ThunderStrikeParticles);
}

void SpecialEffectsHelper::OnInitOrAwake() {
    const engine::Object& camera = cameraFollowScript->Owner();
    sfxManager = camera.GetInChildren<SfxManager>();
    CameraShaker = camera.Get<CameraShake>();
    groundContainer = Ground;

    // These statics of other classes outlive a scene, so they are set afresh here, to false as
    // well as to true.
    BaseEnemyScript::aimDown = LocalData::PlayerShipSetup->ShipId == ItemId::kBoat;
    ComboLableGameWorld::ComboWord = engine::Localize("Gameplay_Combo");
    WeaponRocketLauncherScript::rocketTapTutorComplete = platform::KeyValueStore::Get().Has("rocket_tap_is_learned");
}

void SpecialEffectsHelper::SetPlayerScript(PlayerScript& ship) {
    ship.EscHandler = escHandler;
    ship.GameHud = gameHud;
    ship.SightLine = sightLine;
    GameplayScreenMenu::player = &ship;
    // Comes last, so that the ship builds itself with its references in place.
    ship.SetUp();
}

void SpecialEffectsHelper::ShowTutorial(int tutorialIdx, Vec2 /*enemyPos*/) {
    // The last digit of a lesson's id says how it is staged; the last three say what it teaches.
    constexpr int kLastWithHand = 5, kAtFullSpeed = 7, kAtACrawl = 9;
    constexpr Vec2 kCaptainPull{-2, -1};
    // Lesson 13 stops time and shows a hand, 19 slows to a crawl without one, and 17 changes
    // nothing. Lessons 0 and 1000 teach the captain's shot, with a hand.
    const int staging = tutorialIdx % 10;
    const bool teachesCaptainShot = tutorialIdx % 1000 == 0;

    if (staging == kAtFullSpeed) return;
    // At a rate of 1, normal pace takes about one real second to reach a stop.
    SlowTimeScale(1, staging == kAtACrawl);
    if (staging > kLastWithHand) return;

    // The spotlight and the cannon are switched on even if the pool then has no hand to give.
    const Vec2 from = teachesCaptainShot ? SpotlightCaptain() : Vec2();
    if (auto* hand = PoolsManager::Spawn<ConnectTutorialHand>(ConnectTutorialHand::kTemplate, from)) {
        handScript = hand;
        // The captain's lesson drags from the captain to a point 2 left and 1 down; the others
        // leave the hand at the origin.
        hand->SetHandAnimation(teachesCaptainShot ? from + kCaptainPull : from);
    }
}

// Needs the generator and its ship to be in place.
Vec2 SpecialEffectsHelper::SpotlightCaptain() {
    constexpr int kCutoutSize = 1200;
    PlayerScript& ship = *generator->Player;
    const Vec2 captain = ship.CapSlotTransform().Position();
    ship.EnableCannon();
    // The cutout is placed in screen coordinates, hence the conversion from the captain's world
    // position.
    escHandler->TutorBlackout->SetCutoutOverUiObj(cameraFollowScript->mCamera->WorldToScreen(captain), kCutoutSize);
    escHandler->TutorBlackout->Show(false);

    // The start of the lesson is reported when the flag is first raised, not on a repeat.
    if (LocalData::CapShotTutorStartEventSent.RaiseOnce()) {
        AnalyticsEventsHandler::DesignEventGA("Progress:Cap_Shoot_Tutor:CapShootTutorStart");
        AnalyticsEventsHandler::DesignEvent("Tutorials", "CapShoot", "CapShootStart", true, true);
    }
    return captain;
}

void SpecialEffectsHelper::HideConnectTutorialHand() {
    if (handScript) handScript->TutorialFinished();
    // Forgotten at once, so a second call does nothing.
    handScript = nullptr;
}

bool SpecialEffectsHelper::ShowStartLvlDialogIfExists() {
    DialogsMenu& dialogs = *escHandler->dialogsMenu;
    if (!dialogs.HaveStartDialog()) return false;
    dialogs.ShowStartDialog();
    return true;
}

void SpecialEffectsHelper::EnableDeathCamera() {
    constexpr float kCloseSize = 2.5f, kCloseSizeAt43 = 3.25f;
    constexpr float kSeconds = 1, kSecondsFromAfar = 1.7f;
    constexpr float kSizeTolerance = 0.1f;
    CameraFollow& camera = *cameraFollowScript;
    // The tolerance ignores small differences: with a start size of 5, a half height of 5.05 zooms
    // in over 1 second, and 5.2 over 1.7.
    const bool zoomedOut = camera.mCamera->halfHeight > camera.StartCameraSize() + kSizeTolerance;
    camera.ScaleCamera(is43Screen ? kCloseSizeAt43 : kCloseSize, zoomedOut ? kSecondsFromAfar : kSeconds);
}

}  // namespace game
