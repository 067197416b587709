#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

class Body;

/// An area that follows its object and is on its layer. Its contacts reach the components on its own object and on
/// its body's. Switching it off ends them at once, with `OnTriggerExit`.
class Collider final : public Component {
public:
    static void Describe(Type<Collider>& type);

    const std::string& Tag() const { return Owner().tag; }
    /// The nearest body at or above its object, or null.
    Body* AttachedBody() const;
    /// Running, and its body, if any, is simulated.
    bool InPlay() const;

    /// In the object's own space, before `offset`.
    const Shape& LocalShape() const { return shape; }
    void SetShape(const Shape& local);
    /// Where the object is now. Empty at scale 0.
    const Shape& WorldShape() const;
    Rect Bounds() const { return WorldShape().Bounds(); }

    /// Whether the two are in contact where they are now, which needs layers that meet and different bodies.
    bool IsTouching(const Collider& other) const;

    /// Two solid colliders block each other. Any other pair only reports that it overlaps, as a trigger.
    bool solid = false;
    Vec2 offset;

private:
    friend class Contacts;
    friend class Dynamics;

    void OnFilled() override;
    void OnEnable() override;
    void OnDisable() override;

    Matrix ShapeToWorld() const;

    Shape shape;
    std::optional<Vec2> box;
    std::optional<float> circle;
    uint64_t life = 0;  // a new number each time it is switched on, and 0 while it is off

    mutable Shape worldShape;
    mutable std::optional<Matrix> mappedBy;
};

}  // namespace engine
