#pragma once

#include "game/world/gadget.h"

namespace game {

/// Makes every cat fire at once, reloaded or not.
class BerserkGadget final : public Gadget {
public:
    static void Describe(engine::Type<BerserkGadget>& type) { type.Extends<Gadget>(); }

private:
    void Activate() override;
};

}  // namespace game
