#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Body;
}

namespace game {

/// Steers a rocket's body through a few waypoints and then into its target. It blows up when the target goes.
class MoveRocketScript : public engine::Component {
public:
    static constexpr int ROCKET_WEAPON = 505;
    static constexpr int ROCKET_LEFT_WEAPON = 507;

    static void Describe(engine::Type<MoveRocketScript>& type);

    /// Starts the flight, once `MaxSpeed` and `targetTransform` are set.
    virtual void SetRocketWaypoints();

    float MaxSpeed = 0;  // units a second
    engine::Ref<engine::Object> targetTransform;

protected:
    /// After the last of these it homes in on the target.
    void Follow(std::vector<engine::Vec2> waypoints);
    void Explode();

    bool canMove = false;

private:
    void OnCreate() override;
    void OnDisable() override { canMove = false; }
    void OnPhysicsStep() override;

    /// How far to the left of the target the last leg aims.
    float deflection = 0;
    float rotationSpeed = 2;

    engine::Ref<engine::Body> rocketRigid;
    engine::Ref<engine::Object> smokeTrail;
    std::vector<engine::Vec2> trajectoryPoints;
    size_t currrentWayPointIdx = 0;
};

}  // namespace game
