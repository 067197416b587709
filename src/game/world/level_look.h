#pragma once

namespace game {

/// Numbered as in the level files.
enum class Weather { Clear, Rain, FullGroundBubbles, Snow, BubblesFromGround };

/// Where the fight of the current mode takes place.
struct LevelLook {
    static LevelLook Current();

    int zone = 0;
    Weather weather = Weather::Clear;
};

}  // namespace game
