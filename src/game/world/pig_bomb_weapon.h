#pragma once

#include "game/world/weapon_script.h"

namespace game {

/// Carries one bomb or mine, and lets it go when a foe enters the collider on its object.
class PigBombWeapon final : public WeaponScript {
public:
    static void Describe(engine::Type<PigBombWeapon>& type);

    /// Loads a new bomb.
    void ResetWeapon(BaseEnemyScript* enemy, int i, bool ally) override;
    /// The level's bomb damage, and whatever the owner has above the level's pigs.
    void SetDamage(float value) override;
    /// The bomb of a killed pig turns on that pig's own side.
    void DropBomb(bool onKill);

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void DropOnOwnSide();

    /// The bomb as it hangs on the pig.
    engine::Ref<engine::Object> BombObject;
    engine::Template onKillBombTemplate;
};

}  // namespace game
