#pragma once

#include <string>

#include "game/state/saved.h"

namespace game {

/// Tells the analytics, once per install, that the player has reached a step of a tutorial: as the progression event
/// "Progress:" + `progress` and, if there is a `tutorial`, as the design event "Tutorials".
void ReportTutorialStep(Saved<bool>& sent, const std::string& progress, const std::string& tutorial = {},
                        const std::string& step = {});

}  // namespace game
