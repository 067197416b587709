/*
 * Owns the scenes as a list of root objects, and carries them from file to deletion. A load reads
 * and plans its scene on another thread, but the objects are built only in `ActivateLoaded`, on
 * the caller's. Removal has two steps as well: objects are first noted as doomed, and
 * `DeleteDoomed` later switches them off and frees them. Searches walk the active branches, from
 * the newest root to the oldest.
 */
#include "engine/scene/scenes.h"

#include <future>
#include <ranges>

#include "engine/scene/blueprint.h"
#include "engine/scene/scheduler.h"

namespace engine {
namespace {

Blueprint Plan(const Element& scene) {
    Blueprint blueprint;
    blueprint.Apply(scene);
    return blueprint;
}

void Gather(const Object& parent, const std::function<bool(const Object&)>& fits, std::vector<Object*>& found) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Object& child = parent.Child(i);
        // An object is active only if all its ancestors are, so nothing below this one could
        // qualify.
        if (!child.Active()) continue;
        if (fits(child)) found.push_back(&child);
        Gather(child, fits, found);
    }
}

int CountBelow(const Object& parent) {
    int count = parent.ChildCount();
    for (int i = 0; i < parent.ChildCount(); ++i) count += CountBelow(parent.Child(i));
    return count;
}

}  // namespace

struct SceneLoad::Reading {
    std::future<Blueprint> blueprint;
};

SceneLoad::SceneLoad(std::string name, bool mayActivate) : name(std::move(name)), mayActivate(mayActivate) {
    const auto read = [path = "scenes/" + this->name + ".xml"] { return Plan(LoadMarkup(path)); };
    // The lambda holds its own copy of the path, so the thread never touches this object. A future
    // from `std::async` waits in its destructor, so dropping a load early blocks until its reading
    // ends.
    reading = std::make_unique<Reading>(std::async(std::launch::async, read));
}

SceneLoad::~SceneLoad() = default;

// The nameless root of the persistent objects must come first: `Persist` takes the front, and
// `Unload` skips it.
Scenes::Scenes() { Add("", Blueprint(), true); }

Scenes::~Scenes() = default;

Ref<SceneLoad> Scenes::Load(std::string name, bool mayActivate) {
    return loads.emplace_back(std::make_unique<SceneLoad>(std::move(name), mayActivate)).get();
}

Object& Scenes::Add(std::string name, const Element& scene, bool activate) {
    return Add(std::move(name), Plan(scene), activate);
}

Object& Scenes::Add(std::string name, const Blueprint& blueprint, bool activate) {
    Object& root = *roots.emplace_back(new Object(std::move(name)));
    blueprint.BuildScene(root);
    // Comes after the build, so the first callbacks find the whole scene in place.
    root.SetActive(activate);
    return root;
}

void Scenes::Unload(std::string_view name) {
    // Passing over roots already doomed lets two calls in one frame remove two scenes of the same
    // name.
    for (const auto& root : roots | std::views::drop(1))
        if (root->name == name && std::ranges::find(doomed, root.get(), &Ref<Object>::Get) == doomed.end())
            return Doom(*root);
}

Object* Scenes::Find(std::string_view path) const {
    const std::vector<Object*> found = FindAll([&](const Object& object) { return object.PathEndsWith(path); });
    return found.empty() ? nullptr : found.front();
}

std::vector<Object*> Scenes::FindAll(const std::function<bool(const Object&)>& fits) const {
    std::vector<Object*> found;
    for (const auto& root : roots | std::views::reverse) Gather(*root, fits, found);
    return found;
}

int Scenes::ObjectCount() const {
    int count = 0;
    for (const auto& root : roots) count += CountBelow(*root);
    return count;
}

void Scenes::ActivateLoaded() {
    const auto ready = std::ranges::find_if(loads, [](const auto& load) { return load->mayActivate; });
    if (ready == loads.end()) return;
    // Taken off the list before the scene is built, because callbacks may start further loads and
    // so reallocate it. The load itself lives until this function returns.
    const std::unique_ptr<SceneLoad> load = std::move(*ready);
    loads.erase(ready);
    try {
        // `get` waits for the reading if need be, and rethrows here what failed on the other
        // thread.
        Add(load->name, load->reading->blueprint.get(), true);
    } catch (const ContentError& error) {
        throw FatalError(error.what());  // to go on would leave the player waiting for the scene for ever
    }
}

void Scenes::DeleteDoomed() {
    for (size_t i = 0; i < doomed.size(); ++i)  // farewell callbacks may doom more
        if (Object* object = doomed[i]) Delete(*object);
    doomed.clear();
}

void Scenes::Delete(Object& object) {
    // Set before the switch-off, whose callbacks run while the object is still in the tree.
    object.dying = true;
    object.SetActive(false);
    Scheduler::Get().Sweep();

    if (object.parent)
        object.Detach();
    else
        std::erase_if(roots, [&](const auto& root) { return root.get() == &object; });
}

void Scenes::Clear() {
    // Pending loads go first, then the scenes from the newest back, then the persistent objects.
    // The first root itself stays, so `NewestRoot` still has one to give.
    loads.clear();
    while (roots.size() > 1) Delete(*roots.back());
    Object& persistent = *roots.front();
    while (persistent.ChildCount() > 0) Delete(persistent.Child(0));
}

}  // namespace engine
