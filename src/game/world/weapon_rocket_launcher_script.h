#pragma once

#include "game/world/weapon_script.h"

namespace game {

/// Fires homing rockets, singly or in volleys.
class WeaponRocketLauncherScript final : public WeaponScript {
public:
    static void Describe(engine::Type<WeaponRocketLauncherScript>& type);

    void CancelAutoAttack() override;

    /// Until then flying pigs fire no rockets, and no pig teleports into the air.
    inline static bool rocketTapTutorComplete = false;

    bool BunchOfRockets = false;

private:
    void TryAttack() override;
    void ShootRocket();
    void FireAt(engine::Object* target);

    /// How far along x from the launcher a rocket may start.
    float minRazbros = 0, maxRazbros = 0;
    int minRocketsInVolley = 3, maxRocketsInVolley = 3;
    float minTimeBetweenRockets = 0, maxTimeBetweenRockets = 0;  // seconds
    float rocketMaxSpeed = 2;

    /// The rockets left in this volley.
    int rocketShootInVolley = 0;
};

}  // namespace game
