#pragma once

namespace pilot {

/// Reports each adventure level that is missing, names a pattern or a pig without a template, a pool or a text,
/// brings in a pig unannounced, or would have a start menu show more kinds of pig than it has room for.
void CheckAdventures();

}  // namespace pilot
