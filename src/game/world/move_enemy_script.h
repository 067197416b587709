#pragma once

#include "game/world/base_move_script.h"

namespace game {

class BaseMovementModifier;
class RushMovementModifier;

/// A pig's mover. It passes every stop and change of speed on to the pig's movement modifier, if it has one.
class MoveEnemyScript final : public BaseMoveScript {
public:
    static void Describe(engine::Type<MoveEnemyScript>& type) { type.Extends<BaseMoveScript>(); }

    using BaseMoveScript::Stop;
    /// With `blockRush`, a rush modifier is not told, and so does not start its countdown.
    void Stop(bool blockRush);
    void ResumeMovement() override;
    void ResetSpeed() override;
    void AddSpeed(float amount) override;
    /// Also finds the modifier among the children, and sets it up.
    void SetSpeed(float value) override;
    /// It makes no more headway, but its modifier plays on.
    void SetXMovementZero();
    float GetSpeed() const { return currentSpeed; }

    bool HasRushModifier() const { return Rush() != nullptr; }
    void StopIfHaveRushAfterAppear();
    void CancelRush();
    /// Gives the modifier back to its pool.
    void OnEnemyDespawn();

private:
    RushMovementModifier* Rush() const;
    /// Takes that speed, and gives it to whichever modifier is now among the children.
    void HandOverSpeed(float value);

    engine::Ref<BaseMovementModifier> moveModifier;
};

}  // namespace game
