#pragma once

#include "engine/scene/component.h"

namespace game {

/// The sea's surface, where each wreck splashes once.
class DetectEnemyFallInWaterScript final : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
