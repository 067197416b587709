#pragma once

namespace pilot {

class Pilot;

/// Taps, drags, types, presses the back key and loses the focus and the network at random, for that many minutes of
/// play. Every so often it proves that the harbor can still be reached. Throws with its last moves.
void RunMonkey(Pilot& pilot, float minutes);

}  // namespace pilot
