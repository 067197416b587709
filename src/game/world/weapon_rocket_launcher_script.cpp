/*
 * Fires rockets at the targets that GameplayGenerator names, one per attack or several per volley.
 * TryAttack, repeated by the base class, rolls the size of a volley, and ShootRocket then calls
 * itself back after a pause until the count runs out. While rocketShootInVolley is above zero,
 * TryAttack opens no new volley and FireAt may shoot during the reload.
 */
#include "game/world/weapon_rocket_launcher_script.h"

#include "engine/core/random.h"
#include "game/battle/gameplay_generator.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/world/base_enemy_script.h"
#include "game/world/enemy_shot_script.h"
#include "game/world/move_rocket_script.h"
#include "game/world/special_effects_helper.h"

namespace game {
namespace {

using engine::Random;

constexpr int kVolleyTutorial = 7;
constexpr float kTutorialRocketGap = 0.1f;  // seconds

}  // namespace

ENGINE_COMPONENT(WeaponRocketLauncherScript);

void WeaponRocketLauncherScript::Describe(engine::Type<WeaponRocketLauncherScript>& type) {
    type.Extends<WeaponScript>();
    type.Field("minRazbros", &WeaponRocketLauncherScript::minRazbros);
    type.Field("maxRazbros", &WeaponRocketLauncherScript::maxRazbros);
    type.Field("minRocketsInVolley", &WeaponRocketLauncherScript::minRocketsInVolley);
    type.Field("maxRocketsInVolley", &WeaponRocketLauncherScript::maxRocketsInVolley);
    type.Field("minTimeBetweenRockets", &WeaponRocketLauncherScript::minTimeBetweenRockets);
    type.Field("maxTimeBetweenRockets", &WeaponRocketLauncherScript::maxTimeBetweenRockets);
    type.Field("rocketMaxSpeed", &WeaponRocketLauncherScript::rocketMaxSpeed);
    type.Method("ShootRocket", &WeaponRocketLauncherScript::ShootRocket);
}

void WeaponRocketLauncherScript::CancelAutoAttack() {
    WeaponScript::CancelAutoAttack();
    Cancel("ShootRocket");
    // The call that counts the volley down has just been cancelled, so a count left above zero
    // would keep TryAttack from ever opening another.
    rocketShootInVolley = 0;
}

void WeaponRocketLauncherScript::TryAttack() {
    if (BunchOfRockets) {
        if (rocketShootInVolley > 0) return;
        rocketShootInVolley = Random().Range(minRocketsInVolley, maxRocketsInVolley + 1);
    }
    ShootRocket();
}

void WeaponRocketLauncherScript::ShootRocket() {
    if (!rocketTapTutorComplete && mEnemy && mEnemy->ExposedWeaponType == Exposure::kAir) return;
    if (const GameplayGenerator* driver = SpecialEffectsHelper::generator)
        FireAt(driver->GetRocketTarget(isAlly, Owner().Position().x));
    // A rocket is counted off even if FireAt found no target. A volley of 3 goes to 2, 1 and 0,
    // which makes two further calls.
    if (!BunchOfRockets || --rocketShootInVolley <= 0) return;

    const bool teaching = SpecialEffectsHelper::currentTutorial == kVolleyTutorial;
    Call("ShootRocket", teaching ? kTutorialRocketGap : Random().Range(minTimeBetweenRockets, maxTimeBetweenRockets));
}

void WeaponRocketLauncherScript::FireAt(engine::Object* target) {
    // A single rocket has to wait for canAttack. The later ones in a volley pass on the count
    // instead, because the first has already started the reload.
    if (!target || (!canAttack && rocketShootInVolley < 1)) return;
    StartReload();
    EnemyShotScript* shot = SpawnShot({Random().Range(minRazbros, maxRazbros), 0});
    if (!shot) return;
    auto* rocket = shot->Owner().Get<MoveRocketScript>();
    rocket->MaxSpeed = rocketMaxSpeed;
    rocket->targetTransform = target;
    rocket->SetRocketWaypoints();
    PlayShootAnimation();
    Singletons::Get<SfxManager>()->PlayRocketShot();
}

}  // namespace game
