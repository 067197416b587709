/*
 * Keeps a body's settings and velocity, and registers it with Physics while it is enabled.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics.h"

namespace engine {

ENGINE_COMPONENT(Body);

void Body::Describe(Type<Body>& type) {
    type.Field("kinematic", &Body::kinematic);
    type.Field("mass", &Body::mass);
    type.Field("gravityScale", &Body::gravityScale);
    type.Field("drag", &Body::drag);
    type.Field("fixedAngle", &Body::fixedAngle);
}

void Body::OnFilled() {
    if (mass <= 0) throw std::invalid_argument("a Body's mass must be above 0");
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

void Body::ApplyForce() {
    // A force of 10 on mass 2 over a step of 0.02 adds 0.1 to the velocity.
    if (!kinematic) velocity += force * Time::PhysicsStep() / mass;
    // Cleared for a kinematic body too, or its forces would pile up and act once it stopped being
    // kinematic.
    force = {};
}

void Body::Rest() {
    velocity = force = {};
    angularVelocity = 0;
}

}  // namespace engine
