#pragma once

#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

/// Lets a test write its own content and find objects.
class SceneHelpers {
protected:
    /// Adds a scene of these objects and gives its root.
    static engine::Object& AddScene(const std::string& objects, const std::string& name = "Test") {
        return engine::Scenes::Get().Add(name, engine::Expand(Parse("scene", objects), {}));
    }
    static void AddTemplates(const std::string& templates) {
        engine::Templates::Get().Add(Parse("templates", templates));
    }

    /// An object of any scene, active or not.
    static engine::Object& Named(std::string_view path) {
        for (const auto& root : engine::Scenes::Get().Roots())
            if (engine::Object* found = root->Find(path)) return *found;
        throw std::invalid_argument("no object " + std::string(path));
    }

private:
    static engine::Element Parse(const std::string& root, const std::string& children) {
        return engine::ParseMarkup("<" + root + ">" + children + "</" + root + ">", "test.xml");
    }
};
