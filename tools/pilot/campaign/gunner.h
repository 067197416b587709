#pragma once

#include <map>

namespace game {
class PlayerScript;
}

namespace pilot {

class Pilot;

/// The next move in a fight, if one is due: it switches to automatic fire once the game allows that, and until then,
/// or to open a duel, it aims the captain by hand.
void FightOn(Pilot& pilot);

/// The lowest hit points that each hull of the fight on screen has come down to. A long fight is not stuck as long as
/// it still wears a ship down: against a hull that a wreck shelters and medics heal, a duel can last many minutes.
class HullWear {
public:
    /// Whether a hull has come lower than ever since the last `Forget`.
    bool Deepens();
    void Forget() { lows.clear(); }

private:
    std::map<const game::PlayerScript*, int> lows;
};

}  // namespace pilot
