#pragma once

// Ways out of the game, to addresses that the settings give. Each is false if they give none.
namespace game {

bool OpenStorePage();
/// Begins a mail to the makers in the player's mail program.
bool OpenFeedbackMail();

}  // namespace game
