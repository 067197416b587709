#pragma once

#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace game {

/// Sits on a pig's overlap collider, and eases the pig away from comrades that crowd it. Solid colliders would not do:
/// they would push a boat off the sea's surface, and stop a charge dead.
class PigSpacing final : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override { neighbours.clear(); }
    void OnUpdate() override;

    std::vector<engine::Ref<engine::Collider>> neighbours;
};

}  // namespace game
