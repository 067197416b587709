#pragma once

#include <optional>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/physics/contacts.h"
#include "engine/physics/dynamics.h"

namespace engine {

struct RayHit {
    Collider* collider;
    Vec2 point;
    float distance;
};

/// Bodies, contacts and queries. Queries see solid and trigger colliders alike, where their objects are right now.
class Physics : public Service<Physics> {
public:
    static constexpr Vec2 kGravity{0, -9.81f};

    /// Of several, the one whose middle is nearest; null for none.
    static Collider* OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All());
    /// Sorted by how near their middles are.
    static std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All());
    /// The first collider on an endless ray. One around the origin is hit at distance 0.
    static std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, LayerMask layers = LayerMask::All());

    /// Makes the `OnPhysicsStep` calls that are due. Bodies move, and contacts are reported, in every frame, even in
    /// one without such a call: that keeps slow motion smooth without showing anything but the true positions.
    void Step();

private:
    friend class Body;
    friend class Collider;

    void Add(Body& body) { dynamics.Add(body); }
    void Add(Collider& collider) { contacts.Add(collider); }
    void Remove(Body& body);
    void Remove(Collider& collider);
    void Advance(float seconds);

    Dynamics dynamics;
    Contacts contacts;
    double steppedTo = 0;                   // the game time of the last `OnPhysicsStep`
    float stepLength = Time::kPhysicsStep;  // of the steps that led there
};

}  // namespace engine
