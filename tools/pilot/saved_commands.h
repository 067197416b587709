#pragma once

#include "pilot/script.h"

// The script commands on the saved state. They see the store as it is: a key that was never written reads "absent",
// whatever default the game would take for it.

namespace pilot {

void SetSaved(Pilot& pilot, const Arguments& arguments);
void PrintSaved(Pilot& pilot, const Arguments& arguments);
void ExpectSaved(Pilot& pilot, const Arguments& arguments);

}  // namespace pilot
