#pragma once

namespace pilot {

class Pilot;

/// The next move in a fight, if one is due: it switches to automatic fire once the game allows that, and until then,
/// or to open a duel, it aims the captain by hand.
void FightOn(Pilot& pilot);

}  // namespace pilot
