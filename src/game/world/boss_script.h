#pragma once

#include "game/world/base_enemy_script.h"

namespace game {

class EnemyScript;
class PlayerScript;

/// The large enemy at the end of an adventure level. It makes its entrance while the ship's weapons are held, fights,
/// and dies in a shower of coins that wins the level.
class BossScript : public BaseEnemyScript {
public:
    static void Describe(engine::Type<BossScript>& type);

    /// Arms it where it stands, and starts its entrance.
    virtual void SetBalanceValues(int hp, int dmg, int rocketDmg);
    /// Starts its guns, and frees the ship's.
    virtual void StartFight();
    /// The last pig of the wall that it hides behind is gone.
    virtual void OnDefendersPatternDead() {}
    /// A bomb has gone off. Only a boss that rams has a rush to break off.
    virtual void CancelRush() {}

    /// Unlike a pig's, its shield stays up until it is taken down.
    void ActivateShield() override;
    void PlayShootAnimation(int weaponIdx) override;
    void BlinkOnTakeDamage() override;
    void HpChanged() override;
    void Die() override;

    /// The last one that it sent, dead or alive; may be null.
    EnemyScript* SpawnedBomber() const;

    /// x counts leftward from the view's right edge.
    engine::Vec2 SpawnPos;

protected:
    virtual void PlayAppearAnimation();
    /// Comes in from beyond the edge, until its `BossOnScreenChecker` starts the fight.
    void SailIn();
    void DropAnchor();
    /// There is one at a time: a bomber that is still out dies.
    void SpawnBomber();
    /// Calls and tweens go on in the pool, so a boss that has won stops them when the level is taken down.
    virtual void OnDespawn();

    static PlayerScript& Ship();

    bool fightStarted = false;

private:
    void OnTriggerEnter(engine::Collider& other) override;

    void KillSpawnedEnemies();
    void SpawnCoinsBurst();
    void ShowWinAnimation();

    // For the animator
    void Roar();
    void Rumble(float strength);

    float AppearAnimationDuration = 0;  // seconds
    /// Which of the bosses' cries is its own.
    int voice = 0;
    int spawnBomberHp = 1, spawnBomberDmg = 0, spawnBomberCollideDmg = 0;
    float bomberMinSpawnHight = 0, bomberMaxSpawnHight = 0;
    float bomberMinSpeed = 1, bomberMaxSpeed = 1;

    engine::Ref<EnemyScript> spawnedBomber;
    int piastreBusrstsCounter = 0;
};

}  // namespace game
