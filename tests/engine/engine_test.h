#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

/// A running engine with scenes written in the test.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.f;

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

    void Step(int frames = 1) {
        while (frames-- > 0) theEngine.Step(kFrame);
    }
    void Play(float seconds) { Step(engine::RoundToInt(seconds / kFrame)); }

    engine::Engine theEngine;

private:
    static engine::Element Parse(const std::string& root, const std::string& children) {
        return engine::ParseMarkup("<" + root + ">" + children + "</" + root + ">", "test.xml");
    }
};
