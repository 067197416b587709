#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/scene_helpers.h"

/// A running engine with scenes written in the test.
class EngineTest : public testing::Test, protected SceneHelpers {
protected:
    static constexpr float kFrame = 1 / 60.f;

    void Step(int frames = 1) {
        while (frames-- > 0) theEngine.Step(kFrame);
    }
    void Play(float seconds) { Step(engine::RoundToInt(seconds / kFrame)); }

    engine::Engine theEngine;
};
