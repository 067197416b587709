#pragma once

namespace game {

/// The controller of the main-menu scene.
class MapSceneManager {
public:
    /// The end of a league is still to be presented.
    inline static bool mustShowLeagueEnd = false;
};

}  // namespace game
