/*
 * Turns the switches of a component and its object into callbacks, and hands delayed calls and
 * routines to the Scheduler. Refresh compares what the switches ask for with what was last
 * announced, and makes only the calls that are due.
 */
#include "engine/scene/component.h"

#include "engine/scene/scheduler.h"

namespace engine {

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    Refresh();
}

// Both flags change before their callback, so a callback that flips a switch meets the new state
// and nothing is announced twice. A disabled component on an active object gets OnCreate and then
// stops at the comparison.
void Component::Refresh() {
    if (!created && object->Active()) {
        created = true;
        Guard([&] { OnCreate(); });
    }
    if (running == (enabled && object->Active())) return;
    running = !running;
    if (running) Scheduler::Get().Enlist(*this);
    Guard([&] { running ? OnEnable() : OnDisable(); });
}

void Component::Call(std::string_view method, float delay, std::optional<Clock> clock) {
    Repeat(method, delay, 0, clock);
}

void Component::Repeat(std::string_view method, float delay, float period, std::optional<Clock> clock) {
    Scheduler::Get().AddCall(*this, Declared(method), clock.value_or(CallClock()), delay, period);
}

// Declared throws for an unknown name here too, rather than cancelling nothing.
void Component::Cancel(std::string_view method) { Scheduler::Get().CancelCalls(*this, &Declared(method)); }

void Component::CancelAll() { Scheduler::Get().CancelCalls(*this, nullptr); }

bool Component::Pending(std::string_view method) const { return Scheduler::Get().HasCall(*this, Declared(method)); }

RoutineHandle Component::Start(Routine routine) {
    // On an inactive object the routine is dropped and the handle is empty.
    return object->Active() ? Scheduler::Get().Start(*this, std::move(routine)) : RoutineHandle();
}

const MethodInfo& Component::Declared(std::string_view method) const {
    const MethodInfo* info = type->FindMethod(method);
    if (!info || info->takesArgument)
        throw std::logic_error(fmt::format("{} declares no method {}()", type->name, method));
    return *info;
}

// Rethrows to learn the type, so it may only be called while an exception is being handled. A
// FatalError goes on to the caller.
void Component::ReportCurrentException() const {
    try {
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        ReportError("{} (in the {} of {})", error.what(), type->name, object->Path());
    }
}

}  // namespace engine
