#pragma once

#include "engine/scene/component.h"

namespace game {

/// The line inside the right edge of the view. A pig that has left it behind has arrived.
class StopEnemyPatternCollider final : public engine::Component {
private:
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace game
