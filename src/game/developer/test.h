#pragma once

#include "engine/scene/component.h"

namespace game {

class WeaponScript;

/// Fires a pig's weapon as an ally would, with no pig behind it, in the scene AimTest.
class Test : public engine::Component {
public:
    static void Describe(engine::Type<Test>& type);

private:
    void OnStart() override;

    engine::Ref<WeaponScript> pigWeapon;
};

}  // namespace game
