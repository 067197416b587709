#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/layer.h"
#include "engine/scene/type.h"

namespace engine {

class RectTransform;

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// Whether a search looks into objects that are switched off.
enum class Include { ActiveOnly, Inactive };

/// A node of a scene: a name, a pose, components and children. Its parent owns it.
class Object final : public Tracked {
public:
    /// An empty, active object under `parent`, or else at the top of the newest scene.
    static Object& Create(std::string name, Object* parent = nullptr);
    ~Object();

    /// The object and all below it go at the end of the frame.
    void Destroy();

    std::string name;
    std::string tag = "Untagged";
    Layer layer;

    /// The names from the top of the scene down, joined by '/'.
    std::string Path() const;
    /// `path` is one or more whole names; the last may end in `*`.
    bool PathEndsWith(std::string_view path) const;

    /// Switched on, as are all its ancestors.
    bool Active() const { return active; }
    /// Its own switch.
    bool ActiveSelf() const { return activeSelf; }
    void SetActive(bool value);

    /// Null at the top of a scene.
    Object* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Null moves it to the top of its scene. It becomes the last child.
    void SetParent(Object* newParent, Keep keep = Keep::WorldPose);
    /// Also true of the object itself.
    bool IsWithin(const Object& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    Object& Child(int index) const { return *children.at(index); }
    /// A copy, so the children may move while it is walked.
    std::vector<Object*> Children() const;
    int SiblingIndex() const;
    /// An index beyond the end makes it the last.
    void SetSiblingIndex(int index);
    /// The first descendant, active or not, whose path ends so.
    Object* Find(std::string_view path) const;

    Vec2 LocalPosition() const { return localPosition; }
    Rotation LocalRotation() const { return localRotation; }
    float LocalAngle() const { return Wrap(localRotation.angle, 360); }
    Vec2 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec2 position);
    void SetLocalRotation(Rotation rotation);
    void SetLocalAngle(float degrees) { SetLocalRotation({degrees, localRotation.halfTurn}); }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

    Vec2 Position() const { return WorldMatrix().origin; }
    /// Under a parent that a negative scale mirrors, a turn goes the other way.
    Rotation WorldRotation() const;
    float Angle() const { return Wrap(WorldRotation().angle, 360); }
    /// The product of its own and its ancestors' scales, signs included.
    Vec2 WorldScale() const;
    /// The directions of its axes. A half turn flips `Right`; a negative scale does not.
    Vec2 Right() const { return WorldRotation().ToMatrix().xAxis; }
    Vec2 Up() const { return WorldRotation().ToMatrix().yAxis; }
    void SetPosition(Vec2 position);
    void Translate(Vec2 worldOffset) { SetPosition(Position() + worldOffset); }
    void SetWorldRotation(Rotation rotation);
    void SetAngle(float degrees) { SetWorldRotation({degrees, WorldRotation().halfTurn}); }

    const Matrix& WorldMatrix() const;
    Vec2 ToWorld(Vec2 localPoint) const { return WorldMatrix() * localPoint; }
    Vec2 ToLocal(Vec2 worldPoint) const { return WorldMatrix().Inverse() * worldPoint; }

    /// Null unless the object is laid out as a rectangle.
    RectTransform* Frame() const { return frame; }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// On an active object the component's creation step runs at once.
    template <class T>
    T& Add() {
        T& component = static_cast<T&>(Attach(TypeOf<T>()));
        RefreshComponents();
        return component;
    }

    /// The first component that is a `T`, which may be an interface; or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    /// Looks at the object itself first, then upward.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// Looks at the object itself first, then downward in tree order.
    template <class T>
    T* GetInChildren(Include include = Include::ActiveOnly) const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : children)
            if (child->activeSelf || include == Include::Inactive)
                if (T* found = child->GetInChildren<T>(include)) return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Include include = Include::ActiveOnly) const {
        std::vector<T*> all;
        for (Component* component : ComponentsBelow(include))
            if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
        return all;
    }

    /// Calls the method of that name on each component that declares it. False when none does.
    bool Send(std::string_view method);
    /// Gives each created component to `callback`, reporting whatever it throws.
    void Notify(const std::function<void(Component&)>& callback);

private:
    friend class Blueprint;
    friend class Linker;
    friend class RectTransform;
    friend class Scenes;

    explicit Object(std::string name);

    Object& AddChild(std::string childName, bool switchedOn);
    std::unique_ptr<Object> Detach();
    Component& Attach(const TypeInfo& type);
    std::vector<Component*> ComponentsBelow(Include include) const;
    void Collect(std::vector<Component*>& into, Include include) const;
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void RefreshComponents();
    void Moved();

    Object* parent = nullptr;  // a scene's unseen root is the only object without one
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    RectTransform* frame = nullptr;
    Vec2 localPosition, localScale{1, 1};
    Rotation localRotation;
    mutable Matrix world;
    mutable bool worldIsStale = true;
    bool activeSelf = false, active = false;
    bool dying = false;  // keeps a farewell callback from switching it on again
};

namespace detail {
template <class T>
T* As(const Object& object) {
    if constexpr (std::same_as<T, Object>)
        return const_cast<Object*>(&object);
    else
        return object.Get<T>();
}
}  // namespace detail

/// A reference to an object or a component is written as the object's name; an empty one is null.
template <class T>
void Read(const Attribute& path, Ref<T>& ref, const Linker& linker) {
    ref = path.value.empty() ? nullptr : detail::As<T>(linker.Find(path, detail::As<T>, TypeInfo::NameOf(typeid(T))));
}

template <class T>
void Read(const Attribute& paths, std::vector<Ref<T>>& refs, const Linker& linker) {
    refs.clear();
    for (Object* object : linker.FindAll(paths, detail::As<T>, TypeInfo::NameOf(typeid(T))))
        refs.emplace_back(detail::As<T>(*object));
}

}  // namespace engine
