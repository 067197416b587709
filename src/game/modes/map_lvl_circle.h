#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class MapUnlockItem;

/// One league on the map: won, under way, ahead, or too far ahead to be looked at.
class MapLvlCircle : public engine::Component {
public:
    static void Describe(engine::Type<MapLvlCircle>& type);

    /// Draws itself against `CurrentLeague`.
    void Reset();
    void ShowPlace(int place);
    void OnLeagueCompleteAnimation();

    /// The league that the map presents as the player's. It lags behind until the marker sets sail.
    inline static int CurrentLeague = 1;

private:
    engine::Animator& Motion() const;

    int Level = 1;
    engine::Picture LvlCompleteCircle, LvlNotCompleteCircle;
    engine::Color CompletePathColor, NotCompletePathColor;
    /// The way on to the next league. The last has neither that nor a box.
    engine::Ref<engine::Image> pathImage;
    engine::Ref<engine::Object> lootboxObj;
    engine::Ref<engine::Object> completeCrownObj, lockObj, timerAndPlaceStuff;
    engine::Ref<engine::Button> openLeagueButton;
    engine::Ref<engine::Image> circleImage;
    std::vector<engine::Ref<MapUnlockItem>> unlockItems;
    engine::Ref<engine::Label> leagueNum, placeText;
    engine::Color leagueCompletNumColor, leagueNotCompletNumColor, lockedLeagueNumColor;
};

}  // namespace game
