#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Component;
class Drawable;
class DrawList;
class Object;
struct TypeInfo;

/// Walks the scenes and has their drawables paint, from the back to the front.
class ScenePainter {
public:
    enum class Layers { World, WorldAndScreen };

    void Paint(DrawList& list, Layers layers);

private:
    /// What a component means to the walk.
    enum class Role { None, Drawable, Group, Fade, Mask };

    /// What an object hands down to everything below it.
    struct Setting {
        const Matrix* view;  // from the world to pixels; null for a world without a camera
        Rect clip;
        float alpha = 1;
    };

    /// A thing to sort: one drawable, or else a group with all that is in it.
    struct Entry {
        int order;
        Drawable* drawable;
        const Object* object;
        Setting setting;
    };

    Role RoleOf(Component& component);
    /// Adds the object as one entry if it has a group, and opens it otherwise.
    void Gather(const Object& object, const Setting& setting);
    void Open(const Object& object, Setting setting);
    /// Sorts and paints the entries from `first` on, and takes them off the stack.
    void PaintEntries(DrawList& list, size_t first);

    /// A stack, with a run of entries for each group being painted.
    std::vector<Entry> entries;
    std::vector<Entry> screenGroups;
    /// Saves four failing casts for every component in every frame.
    std::unordered_map<const TypeInfo*, Role> roles;
};

}  // namespace engine
