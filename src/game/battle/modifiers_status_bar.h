#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace game {

/// The icons over a weapon for the shot modifiers that it has. Its object's animator shows them.
class ModifiersStatusBar : public engine::Component {
public:
    void SetPiercingVisibility(bool visible) { SetVisibility("PiercingVisible", visible); }
    void SetStunVisibility(bool visible) { SetVisibility("StunVisible", visible); }
    void SetMultishotVisibility(bool visible) { SetVisibility("MultishotVisible", visible); }

private:
    void SetVisibility(std::string_view parameter, bool visible);
};

}  // namespace game
