#pragma once

#include "engine/scene/component.h"

namespace game {

/// Rides at the stern of a boss that sails in, and starts the fight when it comes into view.
class BossOnScreenChecker final : public engine::Component {
private:
    void OnVisible() override;
};

}  // namespace game
