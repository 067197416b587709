/*
 * Sets up a cat's weapon and moves its parts. OnCreate records the rest angles and the tail's
 * length, and everything that puts the cat back at rest works from those values. Each update goes
 * one of two ways: an automatic aim has the pose to itself until its timer runs out, and otherwise
 * the cat eases back to rest if it may and then reads the touches. Both ways turn the gun through
 * SmoothRotate, which brings the arms along.
 */
#include "game/battle/cat_weapon_script.h"

#include "engine/animation/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite.h"
#include "game/battle/cat_dmg_type_icon.h"
#include "game/battle/player_script.h"
#include "game/state/inventory_item.h"

namespace game {

using namespace engine;

namespace {

// Half the aiming speed: with the default `maxRotationSpeed` of 15 the cat goes back at 7.5.
constexpr float kReturnSpeedShare = 0.5f;
/// The share of the gun's turn by which the arms stay behind it.
constexpr float kArmLag = 0.3f;
constexpr float kTailRelaxSeconds = 0.5f;

}  // namespace

// Both rubbers have the same two settings, so each is registered under names of its own. The plain
// `rubber` is left out because SetPlayer and SwitchSettingsToVersus fill it, and a joint's rest
// angle because OnCreate measures it.
void CatWeaponScript::Describe(Type<CatWeaponScript>& type) {
    using Self = CatWeaponScript;
    type.Extends<BaseWeaponScript>();
    type.Field("rubberResilience", &Self::pigFightRubber, &Rubber::resilience);
    type.Field("maxTesnion", &Self::pigFightRubber, &Rubber::maxTension);
    type.Field("rubberResilienceVs", &Self::versusRubber, &Rubber::resilience);
    type.Field("maxTesnionVs", &Self::versusRubber, &Rubber::maxTension);
    type.Field("minRotationAngle", &Self::minRotationAngle);
    type.Field("maxRotationAngle", &Self::maxRotationAngle);
    type.Field("maxRotationSpeed", &Self::maxRotationSpeed);
    type.Field("segmentCount", &Self::segmentCount);
    type.Field("gravity", &Self::gravity);
    type.Field("touchMask", &Self::touchMask);
    type.Field("rotateElement", &Self::rotateElement, &Joint::object);
    type.Field("leftArm", &Self::leftArm, &Joint::object);
    type.Field("rightArm", &Self::rightArm, &Joint::object);
    type.Field("tailSprite", &Self::tailSprite);
    type.Field("headSpriteRenderer", &Self::headSpriteRenderer);
    type.Field("faceStates", &Self::faceStates);
    type.Field("aquarium", &Self::aquarium);
}

void CatWeaponScript::OnCreate() {
    BaseWeaponScript::OnCreate();
    // The tail's joint comes from its sprite and has no field of its own. The sprite needs an
    // explicit size, since the tail is stretched by writing to its width.
    if (tailSprite) {
        tail.object = &tailSprite->Owner();
        tailStartLength = tailSprite->size.value().x;
    }
    // Must run before anything turns the parts, or a turned pose would be taken for the rest pose.
    for (Joint* joint : {&rotateElement, &leftArm, &rightArm, &tail})
        if (joint->object) joint->restAngle = joint->object->LocalAngle();
}

// Snaps the parts to rest instead of easing them, so the cat does not come back later in a
// half-turned pose.
void CatWeaponScript::OnDisable() {
    CancelTouch();
    for (const Joint* joint : {&rotateElement, &leftArm, &rightArm, &tail})
        if (joint->object) joint->object->SetLocalAngle(joint->restAngle);
}

void CatWeaponScript::HandleInstallationInBottomSlot() {
    // A slot under the hull is mirrored, which shows as a negative vertical scale. The flag later
    // turns gravity over, both for the projectiles and for the sight line.
    SetUpInBottomSlot = Owner().WorldScale().y < 0;
    if (aquarium) aquarium->SetActive(SetUpInBottomSlot);
    if (catDmgTypeIcon) catDmgTypeIcon->RotateIfInBottomSlot(SetUpInBottomSlot);
}

void CatWeaponScript::SetWeaponStats(const InventoryItem& item, const InventoryItem& hullData) {
    BaseWeaponScript::SetWeaponStats(item, hullData);
    // The hull's bonus raises both kinds of damage but not the health: a bonus of 1.5 makes 15 of
    // a damage of 10.
    const float bonus = hullData.GetBonusFor(item.GetItemType());
    Hp = item.GetHP();
    Damage = ToInt(bonus * static_cast<float>(item.GetDmg()));
    ExtraDamage = ToInt(bonus * static_cast<float>(item.GetExtraDmg()));
}

void CatWeaponScript::SetPlayer(PlayerScript& player) {
    BaseWeaponScript::SetPlayer(player);
    sightLine = player.SightLine;
    // Pig fight settings are the default, so SwitchSettingsToVersus has to come after this call or
    // its choice is overwritten.
    rubber = pigFightRubber;
}

void CatWeaponScript::SwitchSettingsToVersus() { rubber = versusRubber; }

void CatWeaponScript::OnUpdate() {
    BaseWeaponScript::OnUpdate();
    if (!IsAlive()) return;
    if (aimTimer > 0) return UpdateAutomaticAim();
    if (canReturn && !touchStarted) ReturnToRest();
    HandleTouches();
}

// Cuts short a reload or the cat's appearance, and returns false if neither was going on.
bool CatWeaponScript::BreakReloadingIfCat() {
    if (!IsReloading() && catAppearTimer <= 0) return false;
    EndReload();
    reloadingTimer = catAppearTimer = 0;
    mAnimator->SetBool("reload_end_breaked", true);
    return true;
}

void CatWeaponScript::Stun() {
    // Ends the finger's aim first, so that the stunned cat keeps neither the sight line nor the
    // stretched tail.
    CancelTouch();
    BaseWeaponScript::Stun();
}

void CatWeaponScript::Die() {
    CountDeathForMission("Mission_Destroy_Cats");
    CancelTouch();
    // CancelTouch may have just started the elastic tween. This replaces it and finishes at once,
    // so the tail is at its start length before the base class handles the death.
    TweenTail(tailStartLength, 0).Complete();
    BaseWeaponScript::Die();
}

void CatWeaponScript::Joint::Approach(float angle, float speed) const {
    // Covers a share of the angle that is left, so the turn slows as it gets close. At speed 15 a
    // frame of 0.02 seconds covers 0.3 of the rest.
    if (object) object->SetLocalAngle(LerpAngle(object->LocalAngle(), angle, Time::RealDelta() * speed));
}

void CatWeaponScript::SmoothRotate(float angle, float speed) {
    rotateElement.Approach(angle, speed);
    // Measured to the angle aimed for, not the present one, so gun and arms head for matching
    // poses. If the gun is to turn 20 degrees from rest, each arm aims for 6 degrees the other way
    // from its own rest angle.
    const float turn = DeltaAngle(rotateElement.restAngle, angle);
    for (const Joint* arm : {&leftArm, &rightArm}) arm->Approach(arm->restAngle - turn * kArmLag, speed);
}

void CatWeaponScript::ReturnToRest() {
    const float speed = maxRotationSpeed * kReturnSpeedShare;
    SmoothRotate(rotateElement.restAngle, speed);
    tail.Approach(tail.restAngle, speed);
}

// Takes the direction into the parent's space, where local angles are measured. Unlike Approach it
// needs the object, and a parent for it.
float CatWeaponScript::Joint::AngleToward(Vec2 worldDirection) const {
    return object->Parent()->WorldMatrix().Inverse().Direction(worldDirection).Angle();
}

// Kills the running tween first, so that two of them never pull the width in different directions.
// Callers can set the returned tween up further.
Tween CatWeaponScript::TweenTail(float length, float seconds) {
    tailTween.Kill();
    if (tailSprite) tailTween = TweenField(*tailSprite, tailSprite->size->x, length, seconds);
    return tailTween;
}

void CatWeaponScript::RelaxTail() { TweenTail(tailStartLength, kTailRelaxSeconds).With(Ease::OutElastic); }

}  // namespace game
