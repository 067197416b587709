#pragma once

#include "game/battle/cat_weapon_script.h"

namespace game {

/// The harpoon cat, strong against whatever floats.
class HarpoonScript final : public CatWeaponScript {
public:
    static void Describe(engine::Type<HarpoonScript>& type) { type.Extends<CatWeaponScript>(); }
    HarpoonScript();
};

}  // namespace game
