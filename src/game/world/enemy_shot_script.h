#pragma once

#include "engine/scene/component.h"

namespace engine {
class Body;
class ParticleSystem;
}  // namespace engine

namespace game {

class MoveProjectileScript;

/// What a pig's projectile does to whatever it meets. Its object needs a body, a collider, and a sprite to tell it
/// when it leaves the view.
class EnemyShotScript final : public engine::Component {
public:
    static constexpr int ROCKET_MODIFIER = 401;
    static constexpr int MACHINEGUN_MODIFIER = 402;
    static constexpr int BOMB_MODIFIER = 405;

    static void Describe(engine::Type<EnemyShotScript>& type);

    void InitShot(bool isAlly);
    /// Null for what its body moves: rockets, bombs and mines.
    MoveProjectileScript* MoveScript() const;

    /// Rockets don't count.
    inline static bool haveEnemyShotInScene = false;

    float damage = 1;
    /// It is critical on this many rolls in a hundred, and one more.
    int critChance = 10;

private:
    void OnDisable() override;
    void OnVisible() override;
    void OnInvisible() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void PlayHitEffect() const;
    void SetFlying(bool value);
    void DespawnIn(float seconds);
    void autoDespawn();

    /// Chooses the hit effect.
    int modifier = 0;
    /// Seconds that it survives out of view.
    float lifeTime = 5;
    bool IsRocket = false;
    /// Its pictures, which go at a hit.
    engine::Ref<engine::Object> look;
    /// Its trail, which is left to fade. May be missing.
    engine::Ref<engine::ParticleSystem> particles;

    bool flying = false;
};

}  // namespace game
