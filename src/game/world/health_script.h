#pragma once

#include "engine/scene/component.h"

namespace game {

class HealthBarScript;
class IMortal;

/// The hit points of a hull, a weapon or a pig. All damage and healing comes through here.
class HealthScript : public engine::Component {
public:
    static void Describe(engine::Type<HealthScript>& type);

    /// Fills it up to `hp`. Until the first call nothing can hurt it. `obj` is a component.
    void ResetHPObject(IMortal& obj, int exposedType);
    /// A negative `damageCount` heals. `extraDmg` counts if `weapon`, a `WeaponId`, is this object's weakness.
    void Damage(engine::Vec2 hitPosition, float damageCount, float extraDmg, int weapon, bool crit, bool showHitMarker);
    /// Heeds no shield, weakness or immunity.
    void DecreaseHp(float damageCount, int weapon);

    /// Whole points, but never 0 while it lives.
    int CurrentHp() const;
    /// 0-1.
    float HpPercent() const { return hpPercent; }
    IMortal* MortalObj() const { return mortalObj; }
    int ExposedWeaponType() const { return exposedWeaponType; }

    void ShowHpBar();
    void HideHpBar();
    void DisableHpBar();

    /// The maximum.
    float hp = 1;
    bool isShieldActivated = false;
    bool isShipItem = false;
    bool isBoss = false;
    bool IsImmuneForCollide = false;

private:
    bool Blocks(int weapon) const;

    engine::Ref<HealthBarScript> hpBarScript;
    engine::Ref<IMortal> mortalObj;
    float currentHp = 1;
    float hpPercent = 1;
    int exposedWeaponType = 0;
};

}  // namespace game
