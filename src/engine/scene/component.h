#pragma once

#include <optional>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;

/// A behaviour or a trait of an object. An exception that escapes a callback is reported and ends only that callback.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Object& Owner() const { return *object; }
    const TypeInfo& Info() const { return *type; }

    /// Its own switch. It governs the frame callbacks; contacts, delayed calls and routines go on without it.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an active object.
    bool Running() const { return running; }

    /// Calls a declared method after `delay` seconds, also if the object is inactive by then.
    void Call(std::string_view method, float delay, std::optional<Clock> clock = {});
    void Repeat(std::string_view method, float delay, float period, std::optional<Clock> clock = {});
    void Cancel(std::string_view method);
    void CancelAll();
    bool Pending(std::string_view method) const;

    /// Runs the routine up to its first wait. It ends for good when the object is deactivated, and does not start on
    /// an inactive one.
    RoutineHandle Start(Routine routine);
    void StopRoutines() { ++routineEpoch; }

    /// All fields of the scene or template are filled, whether it is active or not. A place to check them: what it
    /// throws is reported with the component's file and line.
    virtual void OnFilled() {}
    /// Once, when the object first becomes active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first frame callback.
    virtual void OnStart() {}
    /// Before each physics step, every `Time::PhysicsStep()` of game time.
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    /// After this frame's updates, calls, routines, tweens and animators.
    virtual void OnLateUpdate() {}
    /// Also before the object is destroyed.
    virtual void OnDisable() {}

    /// A picture on the same object came into the camera's view, or left it.
    virtual void OnVisible() {}
    virtual void OnInvisible() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    template <class Callback>
    void Guard(Callback&& callback) {
        try {
            callback();
        } catch (const std::exception&) {
            ReportCurrentException();
        }
    }

protected:
    /// The clock of delayed calls that name none.
    virtual Clock CallClock() const { return Clock::Game; }

private:
    friend class Blueprint;
    friend class Object;
    friend class Scheduler;
    friend struct StartedRoutine;

    /// Makes the creation, enable or disable call that the switches now ask for.
    void Refresh();
    const MethodInfo& Declared(std::string_view method) const;
    void ReportCurrentException() const;

    Object* object = nullptr;
    const TypeInfo* type = nullptr;
    uint32_t routineEpoch = 0;
    bool enabled = true, created = false, running = false, started = false, scheduled = false;
};

template <class T>
void detail::DescribeComponent(TypeInfo& info) {
    // An override has another type than the base's method, or is private and cannot be named at all.
    using Inherited = void (Component::*)();
    // clang-format off
    if (!requires { { &T::OnUpdate } -> std::same_as<Inherited>; }) info.hooks |= TypeInfo::kUpdate;
    if (!requires { { &T::OnLateUpdate } -> std::same_as<Inherited>; }) info.hooks |= TypeInfo::kLateUpdate;
    if (!requires { { &T::OnPhysicsStep } -> std::same_as<Inherited>; }) info.hooks |= TypeInfo::kPhysicsStep;
    if (!requires { { &T::OnVisible } -> std::same_as<Inherited>; }) info.hooks |= TypeInfo::kVisibility;
    if (!requires { { &T::OnInvisible } -> std::same_as<Inherited>; }) info.hooks |= TypeInfo::kVisibility;
    // clang-format on
    info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
}

}  // namespace engine
