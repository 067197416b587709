#pragma once

#include <vector>

#include "engine/core/markup.h"

namespace engine {

class Component;
class Object;
struct TypeInfo;

/// An object of a scene or template with all inheritance, parameters and repetition worked out, ready to be built.
class Blueprint {
public:
    /// Adds what an expanded element says to what is already there.
    void Apply(const Element& element);

    /// Makes the object under `parent`, fills its fields and, unless the blueprint says otherwise, activates it.
    Object& Build(Object& parent) const;
    /// Makes a scene's objects under its root.
    void BuildScene(Object& root) const;

private:
    struct ComponentPlan {
        const TypeInfo* type;
        Element fields;
    };

    void ApplyChild(const Element& child, std::vector<bool>& merged);
    ComponentPlan& PlanFor(const TypeInfo& type, const Location& where, std::vector<bool>& merged);
    Blueprint* FindDescendant(std::string_view path);
    std::string_view Name() const;

    using Filling = std::vector<std::pair<Component*, const ComponentPlan*>>;
    Object& Construct(Object& parent, Filling& filling) const;
    void Configure(Object& object) const;
    static void Fill(const Filling& filling, Object& root);

    Element attributes;
    std::vector<ComponentPlan> components;
    std::vector<Blueprint> children;
};

}  // namespace engine
