#pragma once

#include "game/world/boss_script.h"

namespace game {

/// Fires volleys of rockets with its shield down, then hides behind the shield and sends a bomber, and so on.
class RocketSubBoss final : public BossScript {
public:
    static void Describe(engine::Type<RocketSubBoss>& type);

    void SetBalanceValues(int hp, int dmg, int rocketDmg) override;
    void StartFight() override;

private:
    void PlayAppearAnimation() override { SailIn(); }
    void OnUpdate() override;

    void StartRocketShotState();
    void StartShieldedState();

    // Real seconds
    float ShieldedStateDuration = 5, RocketShootStateDuration = 5;
    float shieldedStateDurationTimer = 0, rocketShootStateTimer = 0;
};

}  // namespace game
