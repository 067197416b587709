#pragma once

#include "game/world/move_projectile_script.h"

namespace game {

/// Carries a pig's shot along an arc that is measured on the shot's own, turning axes.
class MoveBallisticScript : public MoveProjectileScript {
public:
    static void Describe(engine::Type<MoveBallisticScript>& type);

    /// From where the shot is, the way it faces. Without a `target` it flies a set distance.
    virtual void StartMovement(const engine::Object* target) = 0;

    float firingAngle = 45;  // degrees

protected:
    /// -1 when the shot has been turned over to face left, else 1.
    float Facing() const;
    /// `bend` is 1 for an arc over the shot's x axis, and -1 for one under it.
    void Launch(float distance, float bend, float maxForwardSpeed);

private:
    void OnUpdate() override;
    void OnDisable() override { launched = false; }

    float gravity = 9.8f;
    bool launched = false;
    float Vx = 0, Vy = 0;
    float side = 1;
    float rotationSpeed = 0;  // degrees a second
    float elapsedTime = 0;
};

}  // namespace game
