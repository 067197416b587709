#pragma once

#include "game/battle/cat_weapon_script.h"

namespace game {

/// The captain and the cannon cats, who hit every kind of target alike.
class CannonScript final : public CatWeaponScript {
public:
    static void Describe(engine::Type<CannonScript>& type) { type.Extends<CatWeaponScript>(); }
    CannonScript();

    using CatWeaponScript::Attack;
    bool Attack() override;

private:
    void PlayMuzzleEffect() override;
    void CountUse() const override;
    void LaunchAt(engine::Body& shot, float place, engine::Vec2 targetPos, float time) override;
    static void EndShootTutorialIfActive();
};

}  // namespace game
