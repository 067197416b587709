#pragma once

#include "game/world/floating_label.h"

namespace game {

/// The number that jumps out of whatever was hit.
class DmgLabelGameWorld : public FloatingLabel {
public:
    static void Describe(engine::Type<DmgLabelGameWorld>& type) { type.Extends<FloatingLabel>(); }

    /// `isPig`: a pig hurt the player's ship, which gets a smaller number.
    void ResetDmgLabel(float dmg, bool crit, bool withSameTypeBonus, bool heal, bool universalWeapon, bool isPig);
};

}  // namespace game
