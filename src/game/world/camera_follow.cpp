/*
 * Fits the view to the screen's shape and moves what is tied to its edges along with it. OnCreate
 * picks the sizes and lays the seabed at the depth of the league view or the start view.
 * ScaleCamera just sets a rate and a timer, and OnUpdate carries the zoom out frame by frame,
 * raising the sky meanwhile. Setup, a pan and a zoom that ends wider than the start view finish
 * with SetColliderAndTriggersPositions, which puts the triggers at the new edges.
 */
#include "game/world/camera_follow.h"

#include "engine/animation/tween.h"
#include "engine/core/host.h"
#include "engine/render/camera.h"
#include "game/battle/gameplay_generator.h"
#include "game/state/ids.h"
#include "game/state/local_data.h"
#include "game/world/adjust_parallax_layers_script.h"
#include "game/world/camera_shake.h"
#include "game/world/special_effects_helper.h"

namespace game {
namespace {

using engine::Object;
using engine::Screen;

// A squarish screen shows more height so as to show enough width; a long one needs less for a duel.
constexpr float kSquarishAspect = 1.5f, kLongAspect = 1.8f;
constexpr float kSquarishStartSize = 4.2f, kSquarishLeagueSize = 6.5f, kSquarishSkyHeight = 5.4f;
constexpr float kLongLeagueSize = 4;

constexpr float kSkyOverhang = 0.1f;  // above the view
constexpr float kSkyGrowsBeyond = 0.05f;
constexpr float kZoomFollowRate = 8;
constexpr float kEdgeMargin = 1;
constexpr float kPanDistance = 8, kPanSeconds = 1;

void SetX(Object& object, float x) { object.SetPosition({x, object.Position().y}); }
void SetY(Object& object, float y) { object.SetPosition({object.Position().x, y}); }
void SetHeight(Object& object, float height) { object.SetLocalScale({object.LocalScale().x, height}); }

engine::Tween Pan(Object& object) {
    return TweenX(object, object.Position().x + kPanDistance, kPanSeconds).With(engine::Ease::InOutQuad).RealTime();
}

}  // namespace

ENGINE_COMPONENT(CameraFollow);

void CameraFollow::Describe(engine::Type<CameraFollow>& type) {
    type.Field("mCamera", &CameraFollow::mCamera);
    type.Field("cloudsHeight", &CameraFollow::cloudsHeight);
    type.Field("SkyGradients", &CameraFollow::SkyGradients);
    type.Field("waterGradient", &CameraFollow::waterGradient);
    type.Field("LvlBg", &CameraFollow::LvlBg);
    type.Field("CloudsContainer", &CameraFollow::CloudsContainer);
    type.Field("ground", &CameraFollow::ground);
    type.Field("stopColliderTransform", &CameraFollow::stopColliderTransform);
    type.Field("missedColliderTransform", &CameraFollow::missedColliderTransform);
    type.Field("allyPigMissedCollider", &CameraFollow::allyPigMissedCollider);
    type.Field("coinColliderTransform", &CameraFollow::coinColliderTransform);
}

float CameraFollow::ViewWidth(float size) { return 2 * size * Screen::Aspect(); }

void CameraFollow::OnCreate() {
    // The scene's own size is kept apart because FitScreenShape may replace startCameraSize, and
    // LowerSeabed measures against the size that the scene came with.
    const float sceneSize = startCameraSize = mCamera->halfHeight;
    skyOriginalSize = SkyGradients->LocalScale().y;
    FitScreenShape();
    LowerSeabed(sceneSize);
}

void CameraFollow::FitScreenShape() {
    // A 4:3 screen, at 1.33, counts as squarish; 16:9, at 1.78, falls between the two limits and
    // keeps the sizes already set; 2:1 is long.
    SpecialEffectsHelper::is43Screen = Screen::Aspect() < kSquarishAspect;
    if (SpecialEffectsHelper::is43Screen) {
        mCamera->halfHeight = startCameraSize = kSquarishStartSize;
        leagueFightCameraSize = kSquarishLeagueSize;
        skyOriginalSize = kSquarishSkyHeight;
        RaiseSky(startCameraSize);
    } else if (Screen::Aspect() > kLongAspect) {
        leagueFightCameraSize = kLongLeagueSize;
    }
}

void CameraFollow::LowerSeabed(float sceneSize) {
    const float depth = LocalData::FightMode == Fight::kLeague ? leagueFightCameraSize : startCameraSize;
    SetY(*ground, -depth);
    ground->SetLocalScale(std::sqrt(depth / sceneSize));  // or a deep view would be all empty water
    SetHeight(*waterGradient, waterGradient->LocalScale().y + depth - sceneSize);
}

void CameraFollow::RaiseSky(float size) {
    const float growth = size - startCameraSize;
    const float height = skyOriginalSize + growth;
    SetHeight(*SkyGradients, height);
    // The sky grows upward from a fixed foot. With a start size of 4.2 and a sky of 5.4, its
    // middle is at 1.6; at size 6.5 the height is 7.7 and the middle 2.75, so the foot stays at
    // -1.1.
    SetY(*SkyGradients, size + kSkyOverhang - height / 2);
    if (cloudsHeight > 0) SetY(*CloudsContainer, size + growth - cloudsHeight / 2);
}

void CameraFollow::Setup() {
    Owner().SetPosition({});
    SetX(*LvlBg, 0);
    Owner().Get<AdjustParallaxLayersScript>()->ResetParallaxSpeeds();
    SetColliderAndTriggersPositions();
}

void CameraFollow::SetColliderAndTriggersPositions() {
    // With a half height of 5, an aspect of 1.6 and the camera at 0, the half width is 8. The stop
    // collider then goes to 7, the missed one to -9, the ally pigs' to 9 and the coins' to 8.
    const float halfWidth = ViewWidth(mCamera->halfHeight) / 2;
    const float left = Owner().Position().x - halfWidth, right = Owner().Position().x + halfWidth;
    SetX(*stopColliderTransform, right - kEdgeMargin);
    SetX(*missedColliderTransform, left - kEdgeMargin);
    SetX(*allyPigMissedCollider, right + kEdgeMargin);
    coinColliderTransform->SetPosition({right, stopColliderTransform->Position().y});
}

void CameraFollow::ScaleCamera(float size, float time) {
    CameraShake::SetIsShakeBlocked(true);
    CameraShake::SetNeedToUpdateCameraPosFlag();
    changeSizeTimer = time;
    // `time` has to be above 0, as it divides here and OnUpdate skips a timer at 0. Going from 4
    // to 6 in 2 s gives 1 a second.
    sizeChangePerSec = (size - mCamera->halfHeight) / time;
}

void CameraFollow::OnUpdate() {
    if (changeSizeTimer <= 0) return;
    // The last frame takes only the time that is left, or the view would outgrow the seabed.
    const float delta = engine::Time::Delta();
    const float size = mCamera->halfHeight += sizeChangePerSec * std::min(delta, changeSizeTimer);
    changeSizeTimer -= delta;

    const float growth = size - startCameraSize;
    // Half the width grows by growth times the aspect, so a shift of the same amount to the right
    // holds the left edge in place. A growth of 2 at an aspect of 1.6 aims at 3.2.
    SetX(Owner(), engine::Lerp(Owner().Position().x, growth * Screen::Aspect(), kZoomFollowRate * delta));
    if (growth > kSkyGrowsBeyond) RaiseSky(size);
    if (changeSizeTimer <= 0 && growth > 0) {
        CameraShake::SetIsShakeBlocked(false);
        SetColliderAndTriggersPositions();
    }
}

void CameraFollow::MoveCameraToNextEnemy() {
    CameraShake::SetIsShakeBlocked(true);  // a shake would pull the camera back to where it was
    // The background travels the same 8 units in the same second, so it stands still in the view.
    Pan(*LvlBg);
    Pan(Owner()).Then(*this, [this] { OnMoveToNextEnemyComplete(); });
}

void CameraFollow::OnMoveToNextEnemyComplete() {
    CameraShake::SetIsShakeBlocked(false);
    CameraShake::SetNeedToUpdateCameraPosFlag();
    SetColliderAndTriggersPositions();
    // The ship is spawned after the triggers stand at the new edges.
    if (const auto& driver = SpecialEffectsHelper::generator) driver->SpawnPlayer();
}

}  // namespace game
