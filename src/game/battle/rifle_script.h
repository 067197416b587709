#pragma once

#include "game/battle/cat_weapon_script.h"

namespace game {

/// The sniper, strong against whatever flies. Its bullets go straight.
class RifleScript final : public CatWeaponScript {
public:
    static void Describe(engine::Type<RifleScript>& type) { type.Extends<CatWeaponScript>(); }
    RifleScript();

private:
    void PlayMuzzleEffect() override;
    void LaunchByHand(engine::Body& shot, float place) override;
    void LaunchAt(engine::Body& shot, float place, engine::Vec2 targetPos, float time) override;
};

}  // namespace game
