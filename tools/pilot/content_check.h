#pragma once

namespace pilot {

/// Loads every scene, template, data file and language without running any, and prints each fault once.
/// True when there is none. The game's services must exist.
bool CheckContent();

}  // namespace pilot
