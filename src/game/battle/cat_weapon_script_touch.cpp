/*
 * Aims the cat with a finger. HandleTouches takes the finger that comes down on the cat and
 * follows that one alone until it lifts or disappears. While it is held, Drag stretches the tail,
 * turns the gun away from the pull and redraws the sight line. Lifting it goes through
 * CheckEndTouch, which fires if the pull was long enough, and every other end goes through
 * CancelTouch, which fires nothing.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/input.h"
#include "game/battle/cat_weapon_script.h"
#include "game/modes/level_complete_menu.h"
#include "game/shell/sfx_manager.h"
#include "game/state/local_data.h"
#include "game/world/special_effects_helper.h"
#include "platform/device/device.h"

namespace game {

using namespace engine;

namespace {

// A shorter pull shows no line and fires nothing, which lets the player call off a shot by moving
// the finger back.
constexpr float kMinDragPixels = 10;
constexpr float kDragSpeedFactor = 3;
// The confused face is held at least this long after the touch, even if the tail is already
// stretched.
constexpr float kConfusedSeconds = 0.85f;
constexpr int kSelectVibrationMilliseconds = 20;
/// The way between two points of the sight line, from no strain to full.
constexpr float kShortestSegment = 0.01f, kLongestSegment = 0.5f;
constexpr float kDotsPerSecond = 2.5f;

// Indices into `faceStates`. The face between confused and strained has no name here, as
// HandleTail reaches it by interpolation.
constexpr size_t kRestFace = 0, kConfusedFace = 1, kStrainedFace = 3;

}  // namespace

void CatWeaponScript::HandleTouches() {
    // Runs every frame in these states, which costs little because CancelTouch returns at once
    // when there is no touch.
    if (IsEnemy || Disabled() || IsReloading()) return CancelTouch();

    const auto touches = Input::Touches();
    if (!touchStarted) {
        for (const Touch& touch : touches) {
            if (touch.phase != TouchPhase::Began || !CheckStartTouch(touch.position)) continue;
            fingerIdx = touch.finger;
            break;
        }
        return;
    }

    const auto touch = std::ranges::find(touches, fingerIdx, &Touch::finger);
    // A finger that is gone from the list without having ended gives no sign of letting go, so the
    // aim is dropped without a shot.
    if (touch == touches.end())
        CancelTouch();
    else if (touch->Over())
        CheckEndTouch();
    else
        Drag(touch->position);  // also when the finger rests, since the ship bobs under the gun
}

bool CatWeaponScript::CheckStartTouch(Vec2 pos) {
    const Collider* touched = Physics::OverlapPoint(Camera::Main()->ScreenToWorld(pos), touchMask);
    // The null test is needed by itself: if `TouchCollider` were unset too, a touch on nothing
    // would compare equal.
    if (!touched || touched != TouchCollider) return false;

    touchStarted = controlled = true;
    canReturn = maxStetchPlayed = false;
    aimStartTime = WallClock::Now();
    startPos = pos;
    // A tap can end before Drag ever runs. Without this reset, CheckEndTouch would see the length
    // of the last pull and fire.
    dist = 0;
    confusedTimeOut = kConfusedSeconds;
    SetFace(kConfusedFace);
    mAnimator->SetBool("reload_end_breaked", true);
    mAnimator->SetBool("aiming", true);
    PlayWeaponSelectAudio();
    return true;
}

void CatWeaponScript::PlayWeaponSelectAudio() {
    Singletons::Get<SfxManager>()->PlayWeaponSelectAudio();
    if (LocalData::IsVibroEnabled) platform::Device::Get().Vibrate(kSelectVibrationMilliseconds);
}

void CatWeaponScript::Drag(Vec2 pos) {
    confusedTimeOut -= Time::RealDelta();
    // The length that decides about firing is in screen pixels from the first touch, while
    // HandleTail measures the tail from the cat in world units.
    dist = Distance(startPos, pos);
    if (dist > 0) {
        HandleTail(pos);
        // The exchange lets the sound play once in a touch, on the first frame with any pull at
        // all.
        if (!std::exchange(maxStetchPlayed, true)) Singletons::Get<SfxManager>()->PlayMaxStretchSound();
    }

    // The line shows exactly when letting go would fire.
    sightLine->SetEnabled(dist >= kMinDragPixels);
    if (dist < kMinDragPixels) return;
    // The gun points from the finger back to the start, opposite to the pull. It turns before the
    // path is drawn, so the line starts along this frame's barrel.
    SmoothRotate(rotateElement.AngleToward(AimFor(startPos - pos)), maxRotationSpeed * kDragSpeedFactor);
    simulatePath();
}

Vec2 CatWeaponScript::AimFor(Vec2 pull) const {
    // A pull at 60 degrees aims the gun at 30. One at 120 would give 60, which the default limit
    // cuts to 50.
    return Vec2::FromAngle(std::clamp(pull.Angle() / 2, minRotationAngle, maxRotationAngle));
}

void CatWeaponScript::HandleTail(Vec2 pos) {
    if (!tailSprite) return;
    const Vec2 pull = tail.object->Position() - Camera::Main()->ScreenToWorld(pos);
    // Dividing by the length of the world axis gives the tail's own units: at a scale of 0.5, a
    // pull of 0.4 makes a length of 0.8. The clamp requires a start length of no more than
    // `kMaxTailLength`.
    const float length =
        std::clamp(pull.Length() / tail.object->WorldMatrix().xAxis.Length(), tailStartLength, kMaxTailLength);

    // A tween still relaxing the tail from the last touch would otherwise overwrite the width set
    // here.
    tailTween.Kill();
    tailSprite->size->x = length;
    tail.object->SetLocalAngle(tail.AngleToward(AimFor(pull)));
    // A longer tail gives a more strained face: a length of 0.5 gives face 2 and the full length
    // gives face 3.
    if (confusedTimeOut <= 0) SetFace(ToInt<size_t>(Lerp(kConfusedFace, kStrainedFace, length / kMaxTailLength)));
}

void CatWeaponScript::SetFace(size_t state) {
    // `at` throws if the list has too few faces, so a cat with a head sprite needs all four.
    if (headSpriteRenderer) headSpriteRenderer->picture = faceStates.at(state);
}

// Steps the projectile's flight forward from the muzzle. Each step lasts as long as `segmentScale`
// takes at the current speed, which keeps the points roughly evenly spaced as the speed changes.
// The muzzle counts as a point, so a `segmentCount` of 8 draws 7 segments.
void CatWeaponScript::simulatePath() {
    const float segmentScale = Lerp(kShortestSegment, kLongestSegment, rubber.Strain());
    const Vec2 fall = SetUpInBottomSlot ? -gravity : gravity;
    Vec2 velocity = BarrelDirection() * LaunchSpeed();

    std::vector<Vec2>& points = sightLine->points;
    points.assign(1, Owner().Position());
    while (std::ssize(points) < segmentCount) {
        const float time = segmentScale / velocity.Length();
        // Adds half the step's fall to the velocity, which is the mean velocity over the step, so
        // the points lie on the true parabola.
        points.push_back(points.back() + (velocity + fall * (time / 2)) * time);
        velocity += fall * time;
    }
    sightLine->style.startColor = style.sightLineColor;
    sightLine->style.endColor = style.sightLineColor.WithAlpha(0);
    // Moves the dots along the line in real time, and wraps the offset so that it does not grow
    // without end.
    sightLine->dotOffset = Wrap(sightLine->dotOffset + kDotsPerSecond * Time::RealDelta(), 1);
}

void CatWeaponScript::CheckEndTouch() {
    // Comes first, so the pose and the line are reset whether or not a shot follows. It leaves
    // `dist` alone, which the next test still needs.
    CancelTouch();
    if (dist < kMinDragPixels) return;

    StartDuelIfWaiting();
    if (!Attack()) return;
    // CancelTouch has just allowed the return to rest. After a shot that is taken back, so the gun
    // does not start to sink at once.
    canReturn = false;
    // Only shots that went off outside a tutorial add to the aiming time.
    if (SpecialEffectsHelper::currentTutorial < 0)
        FightRecord().TotalAimTime += std::chrono::duration<float>(WallClock::Now() - aimStartTime).count();
}

void CatWeaponScript::CancelTouch() {
    // Makes repeated calls harmless: Stun, Die and OnDisable can call this without knowing whether
    // a finger is down.
    if (!std::exchange(touchStarted, false)) return;
    canReturn = true;
    RelaxTail();
    SetFace(kRestFace);
    if (mAnimator) mAnimator->SetBool("aiming", false);
    // The line comes from SetPlayer, so a cat that has no player yet has none to clear.
    if (!sightLine) return;
    sightLine->SetEnabled(false);
    sightLine->points.clear();
}

}  // namespace game
