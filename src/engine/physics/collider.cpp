/*
 * Holds a shape in the collider's own space, maps it into the world on demand and tests pairs for
 * touching. OnFilled turns a box or circle into that shape, so the later steps handle one kind.
 */
#include "engine/physics/collider.h"

#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace engine {

ENGINE_COMPONENT(Collider);

void Collider::Describe(Type<Collider>& type) {
    type.Field("box", &Collider::box);
    type.Field("circle", &Collider::circle);
    type.Field("polygon", &Collider::shape);
    type.Field("offset", &Collider::offset);
    type.Field("solid", &Collider::solid);
}

void Collider::OnFilled() {
    // Each test adds 0 or 1, so having none fails just as having two does.
    if (box.has_value() + circle.has_value() + !shape.Empty() != 1)
        throw std::invalid_argument("a Collider needs one of box, circle and polygon");
    if ((box && std::min(box->x, box->y) <= 0) || (circle && *circle <= 0))
        throw std::invalid_argument("a Collider's size must be above 0");
    if (box) SetShape(Shape::Box(*box));
    if (circle) SetShape(Shape::Circle({}, *circle));
}

void Collider::OnEnable() { Physics::Get().Add(*this); }

void Collider::OnDisable() { Physics::Get().Remove(*this); }

Body* Collider::AttachedBody() const { return Owner().GetInParents<Body>(); }

bool Collider::InPlay() const {
    if (!Running()) return false;
    const Body* body = AttachedBody();
    return !body || body->Simulated();
}

void Collider::SetShape(const Shape& local) {
    shape = local;
    mappedBy.reset();
}

// The offset applies first, so it turns and scales with the owner.
Matrix Collider::ShapeToWorld() const { return Owner().WorldMatrix() * Matrix{.origin = offset}; }

const Shape& Collider::WorldShape() const {
    // An empty mappedBy equals no matrix, so the first call after SetShape always maps; later ones
    // reuse worldShape until the matrix changes.
    if (const Matrix matrix = ShapeToWorld(); mappedBy != matrix) {
        worldShape = shape.Mapped(matrix);
        mappedBy = matrix;
    }
    return worldShape;
}

bool Collider::IsTouching(const Collider& other) const {
    if (!Running() || !other.Running() || !Owner().layer.Meets().Has(other.Owner().layer)) return false;
    if (!WorldShape().Touches(other.WorldShape())) return false;
    const Body *own = AttachedBody(), *others = other.AttachedBody();
    // Colliders of one body never touch each other, two without a body can, and a body that is not
    // simulated rules the touch out.
    return (!own || (own != others && own->Simulated())) && (!others || others->Simulated());
}

}  // namespace engine
