#pragma once

#include "game/battle/base_weapon_script.h"

namespace game {

class SpriteButton;

/// A weapon that fires nothing: a tap on it, or its turn in the automatic attack, sets off an effect at once.
class Gadget : public BaseWeaponScript {
public:
    static void Describe(engine::Type<Gadget>& type);

    void SetWeaponStats(const InventoryItem& item, const InventoryItem& hullData) override;

    bool Attack() override;
    bool Attack(engine::Vec2 targetPos, float aimTime, const BaseMoveScript* moveScript) override;
    void OnBtnClick() { Attack(); }

    void SetDisabled(bool value) override;
    void SetMultishot(int projectiles) override { multishot = projectiles; }
    void SetIsBreakThrough(bool value) override { isBreakThrough = value; }
    void SetIsStun(bool value) override { isStun = value; }

    float ActivationDuration = 0;  // seconds

protected:
    void OnCreate() override;
    virtual void Activate() = 0;

private:
    engine::Ref<SpriteButton> spriteBtn;
};

}  // namespace game
