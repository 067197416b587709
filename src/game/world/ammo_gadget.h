#pragma once

#include "game/world/gadget.h"

namespace game {

/// A bandolier, which gives the whole crew special shots for a while.
class AmmoGadget final : public Gadget {
public:
    static void Describe(engine::Type<AmmoGadget>& type);

    void Die() override;

private:
    void Activate() override;

    bool grantsStun = false, grantsBreakthrough = false, grantsMultishot = false;
};

}  // namespace game
