/*
 * Builds the engine's systems as one block and runs them in a fixed order each frame. Step first
 * moves the clock, then starts what was loaded, takes input, runs physics and updates, and ends
 * with deletion, layouts and sound.
 */
#include "engine/engine.h"

#include "engine/animation/animators.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/visibility.h"
#include "engine/scene/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/templates.h"
#include "engine/ui/layouts.h"
#include "engine/ui/pointer_router.h"

namespace engine {
namespace {

void NotifyActive(const std::function<void(Component&)>& callback) {
    for (Object* object : Scenes::Get().FindAll([](const Object&) { return true; })) object->Notify(callback);
}

}  // namespace

struct Engine::Systems {
    explicit Systems(AudioOutput audioOutput) : audio(audioOutput) {}

    Audio audio;
    Input input;
    PointerRouter pointers;
    Layouts layouts;

    Scheduler scheduler;
    Physics physics;
    Tweens tweens;

    Visibility visibility;
    Renderer renderer;
    Animators animators;
    Templates templates;
    Scenes scenes;  // last, as its components use all the others
};

Engine::Engine(AudioOutput audioOutput) {
    // The clock is static and outlives an engine, so it is reset before any of the new systems can
    // read it.
    Time::Reset();
    systems = std::make_unique<Systems>(audioOutput);
}

// Clears the scenes while every system still exists, before the members are destroyed.
Engine::~Engine() { systems->scenes.Clear(); }

void Engine::Step(float realSeconds) {
    // Comes first, so that the whole step sees one frame length.
    Time::Advance(realSeconds);
    systems->scenes.ActivateLoaded();
    systems->scheduler.RunStarts();

    systems->input.BeginFrame();
    systems->pointers.Update();

    systems->physics.Step();

    systems->scheduler.RunUpdates();
    systems->scheduler.RunCalls();
    systems->scheduler.RunRoutines();
    systems->tweens.Step();
    systems->animators.Step();

    systems->scheduler.RunLateUpdates();
    systems->visibility.Update();

    systems->scenes.DeleteDoomed();
    systems->scheduler.Sweep();
    systems->layouts.Update();
    // Takes real time, so a pause or slow motion does not change the time that audio is given.
    systems->audio.Update(Time::RealDelta());
}

void Engine::SetFocus(bool focused) {
    systems->audio.SetFocus(focused);
    if (!focused) systems->input.CancelTouches();
    NotifyActive([focused](Component& component) { component.OnFocus(focused); });
}

void Engine::Quit() { NotifyActive(&Component::OnQuit); }

}  // namespace engine
