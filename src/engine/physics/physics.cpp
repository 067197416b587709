#include "engine/physics/physics.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scheduler.h"

namespace engine {

Collider* Physics::OverlapPoint(Vec2 point, LayerMask layers) {
    const std::vector<Collider*> found = OverlapCircle(point, 0, layers);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    const Shape circle = Shape::Circle(center, radius);
    std::vector<Collider*> found;
    for (Collider* collider : Get().contacts.Colliders())
        if (layers.Has(collider->Owner().layer) && collider->WorldShape().Touches(circle) && collider->InPlay())
            found.push_back(collider);
    std::ranges::stable_sort(found, {}, [&](const Collider* one) { return Distance(one->Bounds().Center(), center); });
    return found;
}

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, LayerMask layers) {
    direction = direction.Normalized();
    std::optional<RayHit> first;
    if (direction == Vec2{}) return first;
    for (Collider* collider : Get().contacts.Colliders()) {
        if (!layers.Has(collider->Owner().layer)) continue;
        const std::optional<float> distance = collider->WorldShape().RayDistance(origin, direction);
        if (distance && (!first || *distance < first->distance) && collider->InPlay())
            first = RayHit{collider, origin + direction * *distance, *distance};
    }
    return first;
}

void Physics::Step() {
    const float step = Time::PhysicsStep();
    // A new step length keeps how far the game was into the step, so that a shorter one does not make up for the old
    // one's time with a burst of steps, which in a pause would all fall into one frame that stands still.
    if (step != stepLength) {
        const double before = Time::Now() - Time::Delta();  // the change took effect as this frame began
        steppedTo = before - (before - steppedTo) / stepLength * step;
        stepLength = step;
    }
    int due = 0;
    for (; Time::Reached(steppedTo + step, Clock::Game); steppedTo += step) ++due;
    if (due == 0) Advance(Time::Delta());
    for (int i = 0; i < due; ++i) {
        Scheduler::Get().RunPhysicsSteps();
        Advance(Time::Delta() / due);
    }
}

void Physics::Advance(float seconds) {
    if (seconds > 0) dynamics.Step(seconds, contacts.Colliders());
    contacts.Update();
}

void Physics::Remove(Body& body) {
    dynamics.Remove(body);
    if (!body.Simulated()) contacts.EndWhere([&](const Collider& one) { return one.AttachedBody() == &body; });
}

void Physics::Remove(Collider& collider) {
    dynamics.Remove(collider);
    contacts.Remove(collider);
}

}  // namespace engine
