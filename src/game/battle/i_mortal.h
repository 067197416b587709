#pragma once

#include "game/battle/i_stunable.h"

namespace game {

/// The owner of a `HealthScript`: a ship, a weapon or a pig.
class IMortal : public IStunable {
public:
    /// Once, when the hit points run out.
    virtual void Die() = 0;
    /// These two follow every change of the hit points, a heal included.
    virtual void BlinkOnTakeDamage() = 0;
    virtual void HpChanged() = 0;

protected:
    ~IMortal() = default;
};

}  // namespace game
