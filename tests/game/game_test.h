#pragma once

#include <gtest/gtest.h>

#include "pilot/pilot.h"
#include "pilot/script.h"
#include "support/scene_helpers.h"

/// The real game under the pilot, on a fresh data folder. Prepare the saved state first; a script then starts it.
class GameTest : public testing::Test, protected SceneHelpers {
protected:
    explicit GameTest(pilot::PilotSettings settings = {}) : pilot(std::move(settings)) {}

    /// A line that fails ends the test.
    void Play(std::string_view script) { pilot::RunScript(pilot, script, "script"); }

    pilot::Pilot pilot;
};
