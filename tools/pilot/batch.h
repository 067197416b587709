#pragma once

#include <string>

#include "pilot/pilot.h"

namespace pilot {

// Each of these plays the scripts of one folder under tools/pilot/assets whose names contain `filter`, every one as a
// new game. They give false if any script fails.

/// The gallery's scripts take pictures into the settings' shot folder.
bool RunGallery(const PilotSettings& settings, const std::string& filter);

/// A bench script sets its scene up. The frames that its last line plays are measured, and printed as JSON.
bool RunBench(const PilotSettings& settings, const std::string& filter);

}  // namespace pilot
