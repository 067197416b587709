#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace engine {

class Blueprint;

/// A scene on its way in. It is gone, and a `Ref` to it null, once the scene is active.
class SceneLoad : public Tracked {
public:
    SceneLoad(std::string name, bool mayActivate);
    ~SceneLoad();

    void AllowActivation() { mayActivate = true; }

private:
    friend class Scenes;
    struct Reading;

    std::string name;
    bool mayActivate;
    std::unique_ptr<Reading> reading;
};

/// The loaded scenes, which own all objects.
class Scenes : public Service<Scenes> {
public:
    Scenes();
    ~Scenes();

    /// Reads scenes/NAME.xml in the background. The scene joins the others at the start of the first frame in which
    /// it may activate, however long the reading takes, so that a replay does not depend on the machine's speed.
    /// A scene that cannot be read is a `FatalError`.
    Ref<SceneLoad> Load(std::string name, bool mayActivate = true);
    /// Adds an expanded <scene> at once and gives its root. Unless it is activated, no creation step runs.
    Object& Add(std::string name, const Element& scene, bool activate = true);
    /// Removes the oldest scene of that name at the end of the frame.
    void Unload(std::string_view name);
    /// Takes the object out of its scene, so that it survives every unload.
    void Persist(Object& object) { object.SetParent(roots.front().get()); }

    /// One for each scene, named after it, the oldest first. The very first holds the persistent objects.
    const std::vector<std::unique_ptr<Object>>& Roots() const { return roots; }
    Object& NewestRoot() const { return *roots.back(); }

    /// The searches see active objects only, and prefer the newest scene.
    template <class T>
    T* Find() const {
        for (auto root = roots.rbegin(); root != roots.rend(); ++root)
            if (T* found = (*root)->GetInChildren<T>(); found && (*root)->Active()) return found;
        return nullptr;
    }
    Object* Find(std::string_view path) const;
    std::vector<Object*> FindAll(const std::function<bool(const Object&)>& fits) const;

    int ObjectCount() const;

    void ActivateLoaded();
    void DeleteDoomed();
    /// Destroys every object at once.
    void Clear();

private:
    friend class Object;

    Object& Add(std::string name, const Blueprint& blueprint, bool activate);
    void Doom(Object& object) { doomed.emplace_back(&object); }
    void Delete(Object& object);

    std::vector<std::unique_ptr<Object>> roots;
    std::vector<std::unique_ptr<SceneLoad>> loads;
    std::vector<Ref<Object>> doomed;
};

}  // namespace engine
