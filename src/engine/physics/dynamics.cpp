/*
 * Mirrors bodies and solid colliders into a Box2D world, lets it solve a step and carries the
 * result back to the objects. Step brings the fixtures up to date, loads each body's state into
 * its twin, runs the world, and then applies the movement. A fixture sits on the twin of the
 * collider's body, or on a static twin of its own. The world owns twins and fixtures, so the plain
 * pointers in movers and solids must be dropped whenever these are destroyed.
 */
#include "engine/physics/dynamics.h"

#include <box2d/box2d.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8, kPositionIterations = 3;
constexpr float kFriction = 0.4f;
constexpr float kInertia = 1;

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

// Box2D asks when the boxes of two fixtures begin to overlap, not in every step. That is why
// Refresh makes a new fixture when a layer changes.
class LayerFilter : public b2ContactFilter {
    static Layer LayerOf(b2Fixture* fixture) {
        return reinterpret_cast<const Collider*>(fixture->GetUserData().pointer)->Owner().layer;
    }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return LayerOf(a).Meets().Has(LayerOf(b)); }
};

/// Box2D knows neither scale nor mirroring: a twin has only the position and the angle as seen.
float SeenAngle(const Object& object) {
    // Follow flips the sign by the same rule on the way back: with halfTurn, an angle of 30 goes
    // to Box2D as -30.
    const Rotation rotation = object.WorldRotation();
    return rotation.halfTurn ? -rotation.angle : rotation.angle;
}

Matrix TwinToWorld(const Object& object) {
    Matrix matrix = Rotation{SeenAngle(object)}.ToMatrix();
    matrix.origin = object.Position();
    return matrix;
}

void Place(b2Body& twin, const Object& object) {
    twin.SetTransform(ToBox2d(object.Position()), SeenAngle(object) * kRadiansPerDegree);
}

// Ignores differences below Box2D's tolerance, so that rounding in Refresh does not rebuild a
// fixture in every step. The comparison is with the shape the fixture was made from, so small
// changes add up until they count.
bool Alike(const Shape& a, const Shape& b) {
    const auto near = [](Vec2 p, Vec2 q) { return Distance(p, q) < b2_linearSlop; };
    return a.count == b.count && std::abs(a.radius - b.radius) < b2_linearSlop &&
           std::ranges::equal(a.corners, b.corners, near);
}

/// Box2D aborts on a polygon that is all but flat.
bool IsSturdy(const Shape& shape) {
    if (shape.count <= 1) return !shape.Empty();
    for (int i = 0; i < shape.count; ++i) {
        const Vec2 edge = shape.corners[(i + 1) % shape.count] - shape.corners[i];
        const Vec2 next = shape.corners[(i + 2) % shape.count] - shape.corners[i];
        // The cross product is twice the area of the triangle of three neighbouring corners. It is
        // near zero when they lie in a line, and negative when they run clockwise.
        if (edge.Length() < b2_linearSlop || Cross(edge, next) < b2_linearSlop * b2_linearSlop) return false;
    }
    return true;
}

b2Fixture* Attach(b2Body& twin, const Shape& shape, const Collider& collider) {
    // Both shapes are declared out here because the definition only points to one of them, which
    // must live until CreateFixture has copied it.
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2FixtureDef definition;
    if (shape.count == 1) {
        circle.m_p = ToBox2d(shape.corners[0]);
        circle.m_radius = shape.radius;
        definition.shape = &circle;
    } else {
        b2Vec2 corners[Shape::kMostCorners];
        std::ranges::transform(shape.corners, corners, ToBox2d);
        polygon.Set(corners, shape.count);
        definition.shape = &polygon;
    }
    definition.friction = kFriction;
    // LayerFilter turns this back into the collider, so the fixture must be gone before the
    // collider is.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    return twin.CreateFixture(&definition);
}

b2Body& CreateTwin(b2World& world) {
    const b2BodyDef definition;
    return *world.CreateBody(&definition);
}

}  // namespace

Dynamics::Dynamics()
    : filter(std::make_unique<LayerFilter>()), world(std::make_unique<b2World>(ToBox2d(Physics::kGravity))) {
    // The world keeps only a pointer. The filter is declared before the world and so is destroyed
    // after it.
    world->SetContactFilter(filter.get());
    world->SetAllowSleeping(false);
}

// Defined here, where the Box2D types that the unique pointers delete are complete.
Dynamics::~Dynamics() = default;

void Dynamics::Add(Body& body) { movers.push_back({&body, &CreateTwin(*world)}); }

void Dynamics::Remove(const Body& body) {
    // This destroys the twin's fixtures too, so the solids on it are only forgotten below. TwinOf
    // needs the mover, which is therefore erased last.
    world->DestroyBody(&TwinOf(body));
    std::erase_if(solids, [&](const Solid& solid) { return solid.body == &body; });
    std::erase_if(movers, [&](const Mover& mover) { return mover.body == &body; });
}

void Dynamics::Remove(const Collider& collider) {
    const auto solid = std::ranges::find(solids, &collider, &Solid::collider);
    if (solid == solids.end()) return;
    // A body's twin may carry other fixtures and stays, while a static twin exists for this one
    // alone.
    if (solid->body)
        solid->fixture->GetBody()->DestroyFixture(solid->fixture);
    else
        world->DestroyBody(solid->fixture->GetBody());
    solids.erase(solid);
}

void Dynamics::Step(float seconds, const std::vector<Collider*>& colliders) {
    if (movers.empty()) return;
    // Removing a collider without a fixture does nothing, so a change of `solid` simply takes
    // effect at the next step.
    for (const Collider* collider : colliders) collider->solid ? Refresh(*collider) : Remove(*collider);
    for (Mover& mover : movers) Prepare(mover);
    world->Step(seconds, kVelocityIterations, kPositionIterations);
    for (const Mover& mover : movers) Follow(mover);
}

void Dynamics::Refresh(const Collider& collider) {
    const Body* body = collider.AttachedBody();
    const Object& carrier = body ? body->Owner() : collider.Owner();
    // Goes from the collider's space to the world and on into the twin's, which has no scale, so
    // scaling ends up in the corners. With an unturned carrier at (5, 0), a corner seen at (7, 0)
    // becomes (2, 0).
    const Shape shape = collider.shape.Mapped(TwinToWorld(carrier).Inverse() * collider.ShapeToWorld());
    const Layer layer = collider.Owner().layer;
    if (!collider.InPlay() || !IsSturdy(shape)) return Remove(collider);

    auto solid = std::ranges::find(solids, &collider, &Solid::collider);
    if (solid == solids.end() || solid->body != body || solid->layer != layer || !Alike(solid->shape, shape)) {
        // Invalidates `solid`, which is set again by the insertion.
        Remove(collider);
        b2Fixture* fixture = Attach(body ? TwinOf(*body) : CreateTwin(*world), shape, collider);
        solid = solids.insert(solids.end(), {&collider, body, shape, layer, fixture});
    }
    // Prepare places only the twins of bodies, so a static one has to follow its object here.
    if (!body) Place(*solid->fixture->GetBody(), carrier);
}

// The body must have been added and not yet removed, as the search result is used unchecked.
b2Body& Dynamics::TwinOf(const Body& body) const { return *std::ranges::find(movers, &body, &Mover::body)->twin; }

void Dynamics::Prepare(Mover& mover) {
    Body& body = *mover.body;
    b2Body& twin = *mover.twin;
    body.ApplyForce();
    twin.SetType(body.kinematic ? b2_kinematicBody : b2_dynamicBody);
    twin.SetFixedRotation(body.fixedAngle);
    const b2MassData mass{body.mass, b2Vec2_zero, kInertia};
    // Comes after the type and the fixed rotation, because changing either makes Box2D recompute
    // the mass from the fixtures, whose density is left at 0.
    twin.SetMassData(&mass);
    twin.SetGravityScale(body.gravityScale);
    twin.SetLinearDamping(body.drag);
    twin.SetLinearVelocity(ToBox2d(body.velocity));
    twin.SetAngularVelocity(body.angularVelocity * kRadiansPerDegree);
    Place(twin, body.Owner());
    // Read back from the twin, not from the object, so that rounding cancels out and a twin that
    // stayed put gives a difference of exactly zero.
    mover.startPosition = FromBox2d(twin.GetPosition());
    mover.startAngle = twin.GetAngle();
}

void Dynamics::Follow(const Mover& mover) {
    Body& body = *mover.body;
    Object& object = body.Owner();
    const b2Body& twin = *mover.twin;
    body.velocity = FromBox2d(twin.GetLinearVelocity());
    body.angularVelocity = twin.GetAngularVelocity() * kDegreesPerRadian;

    // Only the difference is applied, so an object at rest keeps its exact position instead of one
    // rounded by Box2D.
    if (const Vec2 moved = FromBox2d(twin.GetPosition()) - mover.startPosition; moved != Vec2{})
        object.Translate(moved);
    if (const float turned = (twin.GetAngle() - mover.startAngle) * kDegreesPerRadian; turned != 0)
        object.SetAngle(object.Angle() + (object.WorldRotation().halfTurn ? -turned : turned));
}

}  // namespace engine
