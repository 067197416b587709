#pragma once

#include <memory>
#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/layer.h"

class b2Body;
class b2ContactFilter;
class b2Fixture;
class b2World;

namespace engine {

class Body;
class Collider;

/// Moves the bodies and keeps solid colliders apart. The objects hold the truth: before each step Box2D is told where
/// they are, and afterward they are moved by as much as it moved them.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    void Add(Body& body);
    void Remove(const Body& body);
    void Remove(const Collider& collider);

    void Step(float seconds, const std::vector<Collider*>& colliders);

private:
    struct Mover {
        Body* body;
        b2Body* twin;
        Vec2 startPosition;  // of the current step
        float startAngle = 0;
    };
    /// A solid collider as Box2D has it. It is made anew when any of this is out of date.
    struct Solid {
        const Collider* collider;
        const Body* body;  // without one, the fixture has a static twin to itself
        Shape shape;       // in the twin's space
        Layer layer;
        b2Fixture* fixture = nullptr;
    };

    void Refresh(const Collider& collider);
    b2Body& TwinOf(const Body& body) const;
    static void Prepare(Mover& mover);
    static void Follow(const Mover& mover);

    std::unique_ptr<b2ContactFilter> filter;
    std::unique_ptr<b2World> world;
    std::vector<Mover> movers;
    std::vector<Solid> solids;
};

}  // namespace engine
