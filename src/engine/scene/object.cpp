/*
 * Keeps a tree of owned nodes, each of which caches two things that depend on its ancestors:
 * whether it is active, and its world matrix. A switch spreads the active state downward first and
 * only then refreshes the components concerned. A change of pose merely marks matrices as stale,
 * and the next query computes them, parents first. A change of parent touches both, so it reads
 * the world pose before the move and refreshes the active state last.
 */
#include "engine/scene/object.h"

#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

/// `rotation` as it looks through `scale`.
Rotation Through(Vec2 scale, Rotation rotation) {
    // Two negative axes cancel out, so only a single one reverses the angle: 30 degrees count as
    // -30 under (-1, 1), but as 30 under (-1, -1).
    const bool mirrored = (scale.x < 0) != (scale.y < 0);
    return {mirrored ? -rotation.angle : rotation.angle, rotation.halfTurn};
}

}  // namespace

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent) {
    Object& object = (parent ? *parent : Scenes::Get().NewestRoot()).AddChild(std::move(name), true);
    object.RefreshActive();
    return object;
}

void Object::Destroy() { Scenes::Get().Doom(*this); }

std::string Object::Path() const { return Parent() ? parent->Path() + '/' + name : name; }

bool Object::PathEndsWith(std::string_view path) const {
    // Matches from the last name upward: for "Panel/But*" the name must start with "But" and the
    // parent's path end with "Panel". Without a slash, npos + 1 wraps to 0, and the whole path is
    // one name.
    const size_t slash = path.rfind('/');
    const std::string_view last = path.substr(slash + 1);
    if (last.ends_with('*') ? !name.starts_with(last.substr(0, last.size() - 1)) : name != last) return false;
    return slash == path.npos || (Parent() && parent->PathEndsWith(path.substr(0, slash)));
}

void Object::SetActive(bool value) {
    activeSelf = value;
    RefreshActive();
}

void Object::RefreshActive() {
    // All flags are set before the first callback, which may look at, or switch, any other object.
    std::vector<Component*> affected;
    SpreadActive(affected);
    for (Component* component : affected) component->Refresh();
}

void Object::SpreadActive(std::vector<Component*>& affected) {
    const bool wanted = activeSelf && !dying && (!parent || parent->active);
    // Children depend on this object only through `active`, so while that stays the same, nothing
    // below needs a visit.
    if (active == wanted) return;
    active = wanted;
    for (const auto& component : components) {
        if (!active) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children) child->SpreadActive(affected);
}

void Object::RefreshComponents() {
    // Walks by index, because a refresh can run callbacks that add components and so reallocate
    // the vector.
    for (size_t i = 0; i < components.size(); ++i) components[i]->Refresh();
}

void Object::SetParent(Object* newParent, Keep keep) {
    if (!newParent)
        for (newParent = parent; newParent->parent;) newParent = newParent->parent;
    if (newParent == parent) return;
    if (newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot be put inside itself");

    const Vec2 position = Position(), scale = WorldScale();
    const Rotation rotation = WorldRotation();
    // `Detach` looks the object up in its old parent, so `parent` may change only afterwards.
    newParent->children.push_back(Detach());
    parent = newParent;
    Moved();
    if (frame) frame->Refit();

    if (keep == Keep::WorldPose) {
        const Vec2 outer = parent->WorldScale();
        // Divides the old world scale by the new parent's: 2 under a parent of 4 becomes 0.5. On
        // an axis that the parent scales to zero no local value could restore it, so the object
        // keeps its own.
        SetLocalScale(
            {outer.x != 0 ? scale.x / outer.x : localScale.x, outer.y != 0 ? scale.y / outer.y : localScale.y});
        SetWorldRotation(rotation);
        SetPosition(position);
    }
    RefreshActive();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> copy;
    for (const auto& child : children) copy.push_back(child.get());
    return copy;
}

int Object::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    std::unique_ptr<Object> self = Detach();
    // The object is already out of the list, so the count is the last index it can take: of three
    // children two remain, and 5 becomes 2.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

Object* Object::Find(std::string_view path) const {
    for (const auto& child : children) {
        // A child is tested before its descendants. The match may reach up to this object and
        // beyond, so on a Panel "Panel/Button" finds its own Button.
        if (child->PathEndsWith(path)) return child.get();
        if (Object* found = child->Find(path)) return found;
    }
    return nullptr;
}

Object& Object::AddChild(std::string childName, bool switchedOn) {
    Object& child = *children.emplace_back(new Object(std::move(childName)));
    child.parent = this;
    child.activeSelf = switchedOn;
    return child;
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void Object::SetLocalPosition(Vec2 position) {
    localPosition = position;
    Moved();
}

void Object::SetLocalRotation(Rotation rotation) {
    localRotation = rotation;
    Moved();
}

void Object::SetLocalScale(Vec2 scale) {
    localScale = scale;
    Moved();
}

Rotation Object::WorldRotation() const {
    return parent ? parent->WorldRotation() * Through(parent->WorldScale(), localRotation) : localRotation;
}

Vec2 Object::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void Object::SetPosition(Vec2 position) { SetLocalPosition(parent->ToLocal(position)); }

void Object::SetWorldRotation(Rotation rotation) {
    // Reversing an angle twice restores it, so `Through` also undoes what `WorldRotation` does
    // with it. Leaving half turns aside, 120 degrees under a mirrored parent at 90 are stored as
    // -30 and read back as 90 + 30.
    SetLocalRotation(Through(parent->WorldScale(), parent->WorldRotation().Inverse() * rotation));
}

const Matrix& Object::WorldMatrix() const {
    if (worldIsStale) {
        const Matrix turn = localRotation.ToMatrix();
        const Matrix local{turn.xAxis * localScale.x, turn.yAxis * localScale.y, localPosition};
        // This brings the parent's matrix up to date first, so a fresh matrix implies fresh ones
        // all the way up. `Moved` relies on that when it stops at a stale object.
        world = parent ? parent->WorldMatrix() * local : local;
        worldIsStale = false;
    }
    return world;
}

void Object::Moved() {
    if (worldIsStale) return;  // then so is everything below
    worldIsStale = true;
    for (const auto& child : children) child->Moved();
}

Component& Object::Attach(const TypeInfo& type) {
    Component& component = *components.emplace_back(type.create());
    component.object = this;
    component.type = &type;
    if (&type == &TypeOf<RectTransform>()) frame = static_cast<RectTransform*>(&component);
    return component;
}

std::vector<Component*> Object::ComponentsBelow(Include include) const {
    std::vector<Component*> all;
    Collect(all, include);
    return all;
}

void Object::Collect(std::vector<Component*>& into, Include include) const {
    for (const auto& component : components) into.push_back(component.get());
    // Tests each child's own switch and not `active`, so a search that starts in a switched-off
    // branch still finds what is on within it.
    for (const auto& child : children)
        if (child->activeSelf || include == Include::Inactive) child->Collect(into, include);
}

bool Object::Send(std::string_view method) {
    bool received = false;
    Notify([&](Component& component) {
        const MethodInfo* info = component.Info().FindMethod(method);
        if (!info || info->takesArgument) return;
        // Set before the call, so a method that throws still counts as received.
        received = true;
        info->bind({})(component);
    });
    return received;
}

void Object::Notify(const std::function<void(Component&)>& callback) {
    for (size_t i = 0; i < components.size(); ++i)
        if (Component& component = *components[i]; component.created) component.Guard([&] { callback(component); });
}

}  // namespace engine
