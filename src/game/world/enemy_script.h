#pragma once

#include <vector>

#include "game/world/base_enemy_script.h"
#include "game/world/i_pig_spawner.h"

namespace game {

class PigBombWeapon;

/// A pig, of either side. Once reset it runs by itself, led by the camera and the lines on the stage, until it dies
/// and goes back to its pool.
class EnemyScript final : public BaseEnemyScript {
public:
    static void Describe(engine::Type<EnemyScript>& type);

    /// The pig whose hull or shield that is; null for anything else.
    static EnemyScript* Of(const engine::Collider& collider);

    /// Brings it into play, where it stands. A `major` pig is larger; an ally faces right.
    void ResetEnemy(bool major, bool ally);
    /// Makes a still, harmless picture of it.
    void ResetForPreview();

    /// It has passed the stop line.
    void AppearOnOrigSizeScreen();
    void TurnToShip();
    /// Its wreck has hit the sea.
    void OnFellInWater();
    void Stun() override;
    void Die() override;

    /// With `blockRush`, a rusher does not take the stop for its cue to charge.
    void StopMovement(bool blockRush, bool onPlayerDeath);
    void StartMovement();
    void StopXMovement();
    /// Takes effect at the next reset.
    void SetSpeed(float speed) { newSpeed = speed; }
    void AddSpeed(float amount);
    float GetCurrentSpeed() const;

    bool IsBomberEnemy() const { return BombWeapon() != nullptr; }

    /// Null for a boss's bomber.
    engine::Ref<IPigSpawner> PatternScript;
    /// It raises its shield every few seconds.
    bool shielded = false;
    bool ShoudStopPatternWhenAppearOnScreen = false;

private:
    void OnFilled() override;
    void Init() override;
    void OnVisible() override;
    void OnInvisible() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDespawn();

    void ResetColliders();
    void EnableOverlapCollider();
    void TryRush();
    void EndStun();
    void UnStun();

    /// The first weapon and the launcher, as far as it has them.
    std::vector<WeaponScript*> Armament() const;
    PigBombWeapon* BombWeapon() const;
    /// These two start and stop both the weapons and the shield's cycle.
    void StartFighting();
    void StopFighting();

    int HeightIdxAt(float localY) const;
    void SetHeight(int heightIdx);
    void StartTeleporting();
    void Teleport();
    void RealTeleport();

    void PlayDeathAnimation();
    void RewardKill();
    void DropBomb();
    void RemoveFromScene();
    void ForgetLife();
    void DeactivateSelf();

    /// The lowest and highest local y that count as under water, afloat and aloft.
    std::vector<engine::Vec2> SpawnHeights;
    /// Where a teleport may end: two lines under water, the surface and three in the air.
    std::vector<float> SpawnLinesYCoords;
    /// It teleports between heights.
    bool DynamicEnemy = false;
    /// It needs a moment to get clear of the spot where it appears.
    bool moveWhenAppear = false;
    /// Each of these may be missing.
    engine::Ref<engine::Object> ElectricDeathSpecialEffect;
    engine::Ref<engine::Collider> fallInWaterCollider, overlapCollider;

    engine::Ref<engine::Object> bodyTransform;
    engine::Vec2 originalScale;
    float newSpeed = 1;
    int currentHeightIdx = 0;
    /// Reset, and not yet removed.
    bool inPlay = false;
    bool isAlly = false;
    bool stunned = false;
    bool rushStarted = false;
};

}  // namespace game
