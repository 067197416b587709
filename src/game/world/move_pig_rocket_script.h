#pragma once

#include "game/world/move_rocket_script.h"

namespace game {

/// A pig's rocket, which takes the long way round and can be shot down.
class MovePigRocketScript final : public MoveRocketScript {
public:
    static void Describe(engine::Type<MovePigRocketScript>& type) { type.Extends<MoveRocketScript>(); }

    void SetRocketWaypoints() override;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
