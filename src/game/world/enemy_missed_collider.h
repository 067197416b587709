#pragma once

#include "engine/scene/component.h"

namespace game {

/// A line beyond the edge of the view, which ends the pigs that got past their foe.
class EnemyMissedCollider final : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
