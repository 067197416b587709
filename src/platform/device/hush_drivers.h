#pragma once

namespace platform {

/// Keeps the system's sound and display libraries from printing, or exiting, when a device is missing: the game says
/// so itself, in one sentence. Call it before the window or the sound is opened, and before any thread starts.
void HushDrivers();

}  // namespace platform
