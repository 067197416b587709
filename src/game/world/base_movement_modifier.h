#pragma once

#include "engine/scene/component.h"

namespace game {

/// Adds a motion of its own to a pig's straight course. It is a pooled object, and acts on its parent.
class BaseMovementModifier : public engine::Component {
public:
    static void Describe(engine::Type<BaseMovementModifier>& type);

    /// Starts from where the pig is, at `startArgument`.
    virtual void SetUp();
    virtual void StopMovement() { stopped = true; }
    virtual void ResumeMovement() { stopped = false; }
    virtual void AddSpeed(float /*amount*/) {}
    virtual void ResetSpeed() {}
    virtual void Dispose() {}

    /// How a pattern deals start arguments out: spread over `MaxArgument`, or the two limits in turn, or all alike.
    bool shouldIncreaseStartArgument = false, shouldOppositeStartArgument = false, sameStartArgument = false;
    float MinArgument = 0, MaxArgument = 1;
    /// 1 spreads them from end to end, and 0 around a cycle.
    int DoNotCountEnemies = 1;

    float startArgument = 0;
    /// The pig's speed.
    float xSpeed = 1;

protected:
    bool Moving() const { return pig && !stopped; }

    /// Null until it is set up.
    engine::Ref<engine::Object> pig;
    float argument = 0;
    bool stopped = false;

private:
    void OnFilled() override { templateStartArgument = startArgument; }
    void OnDespawn();

    float templateStartArgument = 0;
};

}  // namespace game
