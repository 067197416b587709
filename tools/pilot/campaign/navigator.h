#pragma once

#include <string>
#include <string_view>

// Finding one's way through the game by touch alone. These throw, describing the screen, where a player would be stuck.
namespace pilot {

class Pilot;

/// Goes along with whatever the game puts in the way: it follows tutorial hands, reads dialogs, fights fights to their
/// end, takes rewards and turns offers down. Gives the id of the first screen that leaves the next move to the player.
std::string Settle(Pilot& pilot);

/// From any screen to a harbor where no tutorial is waiting. It needs the network, the focus and no finger down.
void ReturnToHarbor(Pilot& pilot);

/// False, without a touch, unless a button whose path ends so is in sight, in reach and switched on.
bool TapIfOffered(Pilot& pilot, std::string_view button);

}  // namespace pilot
