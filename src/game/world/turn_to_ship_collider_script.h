#pragma once

#include "engine/scene/component.h"

namespace game {

/// The line ahead of the ship at which pigs bear down on it.
class TurnToShipColliderScript final : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
