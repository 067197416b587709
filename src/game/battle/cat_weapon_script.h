#pragma once

#include <functional>

#include "engine/animation/tween.h"
#include "engine/core/wall_clock.h"
#include "engine/render/picture.h"
#include "game/battle/base_weapon_script.h"

namespace engine {
class Body;
class LineRenderer;
class Sprite;
}  // namespace engine

namespace game {

class PlayerShotScript;

/// A cat and its gun, aimed like a slingshot: touch it, pull away from the target and let go. Its object is the muzzle.
/// It aims in real time, so it keeps up with the finger in slow motion.
class CatWeaponScript : public BaseWeaponScript {
public:
    static void Describe(engine::Type<CatWeaponScript>& type);

    void HandleInstallationInBottomSlot() override;
    void SetWeaponStats(const InventoryItem& item, const InventoryItem& hullData) override;
    void SetPlayer(PlayerScript& player) override;
    void SwitchSettingsToVersus() override;

    bool Attack() override;
    bool Attack(engine::Vec2 targetPos, float aimTime, const BaseMoveScript* moveScript) override;
    void CancelTouch() override;
    bool BreakReloadingIfCat() override;

    void Stun() override;
    void Die() override;
    bool FightsOnItsOwn() const override { return true; }

protected:
    /// What tells one kind of cat's shots from another's.
    struct Style {
        engine::Color sightLineColor;
        /// How far above its target the gun points in an automatic aim, from point-blank to across the screen.
        float minElevation = 0, maxElevation = 0;  // degrees
        /// The difference in speed between neighbours in a volley by hand, as a share of the full speed.
        float speedSpread = 0;
        bool leadsFastTargets = true;
        std::string_view mission;
    };

    explicit CatWeaponScript(const Style& style) : style(style) {}

    virtual void PlayMuzzleEffect() {}
    /// These send off one projectile. `place` counts from the middle of the volley: -1, 0 and 1 for three.
    virtual void LaunchByHand(engine::Body& shot, float place);
    virtual void LaunchAt(engine::Body& shot, float place, engine::Vec2 targetPos, float time);
    virtual void CountUse() const { CountUseForMission(style.mission); }

    /// The unit vector along the barrel, however the ship and the slot are mirrored.
    engine::Vec2 BarrelDirection() const { return Owner().WorldMatrix().xAxis.Normalized(); }
    /// Of a shot by hand, in units a second.
    float LaunchSpeed() const;

private:
    /// How hard the slingshot throws. Every pull counts as a full one, so only its direction matters.
    struct Rubber {
        float resilience = 4000;
        float maxTension = 80;  // pixels

        float Strain() const { return maxTension * maxTension / resilience; }
    };

    /// A part of the cat that turns while it aims.
    struct Joint {
        engine::Ref<engine::Object> object;
        float restAngle = 0;

        /// Comes closer to a local angle. A missing part does nothing.
        void Approach(float angle, float speed) const;
        /// The local angle at which it would point that way, however it is mirrored.
        float AngleToward(engine::Vec2 worldDirection) const;
    };

    /// In the tail's own units.
    static constexpr float kMaxTailLength = 1;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    // Touch
    void HandleTouches();
    bool CheckStartTouch(engine::Vec2 pos);
    void Drag(engine::Vec2 pos);
    void CheckEndTouch();
    static void PlayWeaponSelectAudio();
    void simulatePath();
    /// The way the gun points for a pull in that direction: half as steep, which makes for a steady hand.
    engine::Vec2 AimFor(engine::Vec2 pull) const;

    // Pose
    void SmoothRotate(float angle, float speed);
    void ReturnToRest();
    void HandleTail(engine::Vec2 pos);
    engine::Tween TweenTail(float length, float seconds);
    void RelaxTail();
    void SetFace(size_t state);

    // Firing
    void UpdateAutomaticAim();
    void OnWeaponAimFinished();
    void MakeShot(engine::Vec2 targetPos, float time) override;
    void FireVolley(const std::function<void(engine::Body&, float place)>& launch);
    void Arm(PlayerShotScript& shot);

    const Style style;
    Rubber pigFightRubber, versusRubber, rubber;
    float minRotationAngle = -50, maxRotationAngle = 50;  // degrees, for an aim by hand
    float maxRotationSpeed = 15;
    int segmentCount = 8;
    /// What the projectile falls by from a top slot, in units a second squared.
    engine::Vec2 gravity;
    engine::LayerMask touchMask;

    Joint rotateElement, leftArm, rightArm, tail;
    engine::Ref<engine::Object> aquarium;
    engine::Ref<engine::Sprite> tailSprite, headSpriteRenderer;
    /// At rest, confused, stretched, and stretched to the limit.
    std::vector<engine::Picture> faceStates;
    engine::Ref<engine::LineRenderer> sightLine;
    float tailStartLength = 0;
    engine::Tween tailTween;

    int fingerIdx = 0;      // while `touchStarted`
    engine::Vec2 startPos;  // pixels
    float dist = 0;         // pixels from `startPos`
    engine::WallClock::TimePoint aimStartTime;
    float confusedTimeOut = 0;
    bool maxStetchPlayed = false;

    engine::Vec2 shootPos;
    float additiveAngle = 0;  // degrees
};

}  // namespace game
