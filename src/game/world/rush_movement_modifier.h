#pragma once

#include "game/world/base_movement_modifier.h"

namespace game {

/// Once its pig has come to a stop, it waits for its turn, winds up and charges.
class RushMovementModifier final : public BaseMovementModifier {
public:
    static void Describe(engine::Type<RushMovementModifier>& type);

    void SetUp() override;
    void StopMovement() override;
    void ResetSpeed() override;
    void Dispose() override { CancelAll(); }

    /// The pig halts by itself at the stop line.
    bool StartRushAffterAppear() const { return startRushAffterAppear; }

private:
    void TryRush();
    void Rush();

    float deleyBeforeRush = 0, prepeareAnimationTime = 1;  // seconds
    float rushSpeed = 0;
    bool startRushAffterAppear = true;
    bool rushStarted = false;
};

}  // namespace game
