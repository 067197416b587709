#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace engine {

/// Gives components their turns: frame callbacks in the order they were enabled, delayed calls and routines.
class Scheduler : public Service<Scheduler> {
public:
    Scheduler();
    ~Scheduler();

    void RunStarts();
    void RunPhysicsSteps() { Run(TypeInfo::kPhysicsStep, &Component::OnPhysicsStep); }
    void RunUpdates() { Run(TypeInfo::kUpdate, &Component::OnUpdate); }
    void RunLateUpdates() { Run(TypeInfo::kLateUpdate, &Component::OnLateUpdate); }
    void RunCalls();
    void RunRoutines();

    /// Lets go of the components that have stopped running. Must precede the deletion of any.
    void Sweep();

private:
    friend class Component;

    struct DelayedCall;

    void Enlist(Component& component);
    void Run(TypeInfo::Hook hook, void (Component::*callback)());

    /// A `period` of 0 calls once.
    void AddCall(Component& owner, const MethodInfo& method, Clock clock, float delay, float period);
    /// A null `method` cancels them all.
    void CancelCalls(const Component& owner, const MethodInfo* method);
    bool HasCall(const Component& owner, const MethodInfo& method) const;
    RoutineHandle Start(Component& owner, Routine routine);

    std::vector<Ref<Component>> starting;
    std::vector<Component*> ticking;
    std::vector<DelayedCall> calls;
    std::vector<std::shared_ptr<StartedRoutine>> routines;
};

}  // namespace engine
