#include "engine/physics/body.h"

#include <utility>

#include "engine/physics/physics.h"

namespace engine {

ENGINE_COMPONENT(Body);

void Body::Describe(Type<Body>& type) {
    type.Field("kinematic", &Body::kinematic);
    type.Field("mass", &Body::mass);
    type.Field("inertia", &Body::inertia);
    type.Field("gravityScale", &Body::gravityScale);
    type.Field("drag", &Body::drag);
    type.Field("angularDrag", &Body::angularDrag);
    type.Field("fixedAngle", &Body::fixedAngle);
}

void Body::OnFilled() {
    if (mass <= 0 || inertia <= 0) throw std::invalid_argument("a Body's mass and inertia must be above 0");
}

void Body::OnEnable() { Physics::Get().Add(*this); }

void Body::OnDisable() {
    Rest();
    Physics::Get().Remove(*this);
}

void Body::SetKinematic(bool value) {
    if (value && !kinematic) Rest();
    kinematic = value;
}

void Body::AddImpulse(Vec2 impulse) {
    if (!kinematic) velocity += impulse / mass;
}

void Body::AddAngularImpulse(float impulse) {
    if (!kinematic && !fixedAngle) angularVelocity += impulse / inertia * kDegreesPerRadian;
}

void Body::ApplyForces() {
    AddImpulse(std::exchange(force, {}) * Time::kPhysicsStep);
    AddAngularImpulse(std::exchange(torque, 0.f) * Time::kPhysicsStep);
}

void Body::Rest() {
    velocity = force = {};
    angularVelocity = torque = 0;
}

}  // namespace engine
