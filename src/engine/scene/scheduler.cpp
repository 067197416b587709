/*
 * Walks four lists of work for components: starts, frame callbacks, delayed calls and routines.
 * Component code may add, cancel or stop entries in mid-walk, so cancelling only clears an owner,
 * and entries are erased after a walk or in `Sweep`. `ticking` holds plain pointers, so a stopped
 * component has to be swept out before it is deleted.
 */
#include "engine/scene/scheduler.h"

namespace engine {

struct Scheduler::DelayedCall {
    Ref<Component> owner;  // null once the call is made or cancelled
    const MethodInfo* method;
    Clock clock;
    double due;
    float period;

    double Lateness() const { return Time::Now(clock) - due; }
};

struct StartedRoutine {
    StartedRoutine(Component& owner, Routine routine)
        : owner(&owner), epoch(owner.routineEpoch), routine(std::move(routine)) {}

    // The epoch is copied at the start, so a change of the owner's `routineEpoch` ends the
    // routines it started before.
    bool Running() const { return owner && owner->routineEpoch == epoch && !routine.Finished(); }
    void Resume() {
        owner->Guard([&] { routine.Resume(); });
    }

    // Stopping only clears this, since a routine may stop itself; its frame is freed later.
    Ref<Component> owner;
    uint32_t epoch;
    Routine routine;
};

bool RoutineHandle::Running() const {
    const auto started = routine.lock();
    return started && started->Running();
}

void RoutineHandle::Stop() {
    if (const auto started = routine.lock()) started->owner = nullptr;
}

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

void Scheduler::Enlist(Component& component) {
    constexpr int kFrameHooks = TypeInfo::kUpdate | TypeInfo::kLateUpdate | TypeInfo::kPhysicsStep;
    if (!component.started) starting.emplace_back(&component);
    if (!component.scheduled && component.type->hooks & kFrameHooks) {
        component.scheduled = true;
        ticking.push_back(&component);
    }
}

// Callbacks add to the lists that are being walked, hence the indices here and below.
void Scheduler::RunStarts() {
    // The size is read anew each turn, so a component enlisted by an `OnStart` starts in this same
    // pass. One that is not running is dropped; `Enlist` adds it again while `started` is false.
    for (size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i];
        if (!component || !component->running || component->started) continue;
        component->started = true;
        component->Guard([&] { component->OnStart(); });
    }
    starting.clear();
}

void Scheduler::Run(TypeInfo::Hook hook, void (Component::*callback)()) {
    RunStarts();
    // The count is fixed before the walk, so a component enlisted by a callback waits for the next
    // pass, which starts it first.
    for (size_t i = 0, count = ticking.size(); i < count; ++i) {
        Component& component = *ticking[i];
        if (component.running && component.started && component.type->hooks & hook)
            component.Guard([&] { (component.*callback)(); });
    }
}

void Scheduler::Sweep() {
    // Also updates `scheduled`: a component stopped and enabled again before the sweep keeps its
    // one entry, and a removed one can enlist again.
    std::erase_if(ticking, [](Component* component) { return !(component->scheduled = component->running); });
}

void Scheduler::AddCall(Component& owner, const MethodInfo& method, Clock clock, float delay, float period) {
    calls.push_back({&owner, &method, clock, Time::Now(clock) + delay, period});
}

void Scheduler::CancelCalls(const Component& owner, const MethodInfo* method) {
    for (DelayedCall& call : calls)
        if ((!method || call.method == method) && call.owner == &owner) call.owner = nullptr;
}

bool Scheduler::HasCall(const Component& owner, const MethodInfo& method) const {
    return std::ranges::any_of(calls,
                               [&](const DelayedCall& call) { return call.method == &method && call.owner == &owner; });
}

void Scheduler::RunCalls() {
    std::vector<size_t> due;
    for (size_t i = 0; i < calls.size(); ++i)
        if (Time::Reached(calls[i].due, calls[i].clock)) due.push_back(i);
    // The most overdue call goes first; equals keep the order they were added in.
    std::ranges::stable_sort(due, std::greater(), [&](size_t i) { return calls[i].Lateness(); });

    for (const size_t i : due) {
        DelayedCall& call = calls[i];
        Component* owner = call.owner;
        if (!owner) continue;
        // With period 2, due 10 and the time at 15, lateness is 5, so `due` moves by 2 * (1 + 2)
        // to 16. The clamp makes even a slightly early call move on by one period.
        if (call.period > 0)
            call.due +=
                call.period * (1 + std::floor(std::max(call.Lateness(), 0.0) / call.period));  // skips missed turns
        else
            call.owner = nullptr;
        // Owner and method are copied because the method may add calls, which can reallocate the
        // list under `call`.
        owner->Guard([owner, method = call.method] { method->bind({})(*owner); });
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    const auto started = routines.emplace_back(std::make_shared<StartedRoutine>(owner, std::move(routine)));
    // Gives the routine its first turn at once. `started` is a shared copy, which stays valid if
    // the routine starts others.
    started->Resume();
    return RoutineHandle(started);
}

void Scheduler::RunRoutines() {
    for (size_t i = 0, count = routines.size(); i < count; ++i)
        if (StartedRoutine& started = *routines[i]; started.Running() && started.routine.Due()) started.Resume();
    std::erase_if(routines, [](const auto& started) { return !started->Running(); });
}

}  // namespace engine
