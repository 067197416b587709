#pragma once

#include "game/battle/cat_weapon_script.h"

namespace game {

/// The torpedo cat, strong against whatever dives.
class TorpedoLauncherScript final : public CatWeaponScript {
public:
    static void Describe(engine::Type<TorpedoLauncherScript>& type) { type.Extends<CatWeaponScript>(); }
    TorpedoLauncherScript();
};

}  // namespace game
