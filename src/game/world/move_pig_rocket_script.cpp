#include "game/world/move_pig_rocket_script.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/state/local_data.h"
#include "game/world/special_effects_helper.h"
#include "platform/device/device.h"

namespace game {

using namespace engine;

ENGINE_COMPONENT(MovePigRocketScript);

namespace {

constexpr int kShotDownVibrationMilliseconds = 30;
/// While this lesson runs, a rocket climbs to where the tutorial's hand points.
constexpr int kRocketTutorial = 404;
constexpr Vec2 kTutorialClimb{-1.5f, 1.5f};
constexpr Vec2 kCruise{-4, 2};
/// The share of the way to a target on the right that is covered before homing in.
constexpr float kFirstLeg = 0.33f;
constexpr float kScatter = 2;

}  // namespace

void MovePigRocketScript::SetRocketWaypoints() {
    const Vec2 start = Owner().Position();
    const float distance = targetTransform->Position().x - start.x;
    const float scatter = Random().Range(-kScatter, kScatter);
    if (distance > 0) return Follow({start + Vec2{kFirstLeg * distance, scatter}});

    const bool inTutorial = SpecialEffectsHelper::currentTutorial == kRocketTutorial;
    const Vec2 climb = inTutorial ? kTutorialClimb : Vec2{scatter, Random().Range(1.5f, 3.f)};
    Follow({start + climb, start + kCruise});
}

void MovePigRocketScript::OnTriggerEnter(Collider& other) {
    if (!canMove || other.Tag() != "PlayerProjectile") return;
    if (LocalData::IsVibroEnabled) platform::Device::Get().Vibrate(kShotDownVibrationMilliseconds);
    Explode();
}

}  // namespace game
