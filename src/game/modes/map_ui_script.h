#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "game/shell/base_ui_menu.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace game {

class MapLvlCircle;

/// The chart of the leagues. It also leads through a league's end: the notice, the voyage to the next league, that
/// league's dialog, a card for each unlock and the prize box.
class MapUIScript : public BaseUIMenu {
public:
    static void Describe(engine::Type<MapUIScript>& type);

    void Show(bool goingBack) override;
    void Hide() override;

    /// Starts the league-end sequence. On the first visit that is only the voyage to the first league.
    void ShowLeagueEnd();
    void MoveToNextLeague();
    /// Takes the sequence's next step. Every screen that it opens calls this again on closing.
    void ShowStuffAfterLeagueEnd();

    void OnPrestigeConfirmed();
    void OnPrestigeDismissed();

private:
    /// Seconds between one screen of a sequence and the next.
    static constexpr float kStepPause = 0.5f;

    /// Seconds from showing the map until something may happen on it.
    float SettleTime() const { return 2 * visibilityChangeDuration; }
    void OnFightButtonPressed();
    void PreviewLeagueByNumber(int num);
    void ShowNewLevelsSoon();
    void EnableTouch() { SetTouchEnabled(true); }
    void DisableTouch() { SetTouchEnabled(false); }
    void SetTouchEnabled(bool enabled);
    void ShowButtons(bool shown);
    void PointAtFightButton();

    /// Null for a league that is not on the map.
    MapLvlCircle* CircleOf(int league) const;
    void RebuildMap();
    void RedrawCircles();
    void SetMapMarkerPosition();
    float ViewWidth() const;
    /// The content's position that brings `spot` as near to the middle as the map's ends allow.
    engine::Vec2 ScrollAt(const engine::Object& spot) const;
    engine::Tween ScrollTo(const engine::Object& spot);
    /// Moves the marker, and the view with it.
    engine::Tween SailTo(int league);

    void SetInSequence(bool running);
    void ShowPrestigeConfirm();
    void ShowLeagueEndScreen();
    /// False when there is none left to read.
    bool ShowLeagueEnterDialog();
    void ShowUnlockableScreen();
    void GrantLeagueWinLootbox();
    void EndSequence();
    void BackToHarbor();
    void UpdateMapAfterPrestige();

    /// In league order.
    std::vector<engine::Ref<MapLvlCircle>> leagueButtons;
    engine::Ref<engine::ScrollView> scroll;
    engine::Ref<engine::Object> mapPositionMarker, fightBtn;
    engine::Ref<engine::Button> prestigeBtn;
    engine::Ref<BaseUIMenu> newLevelsSoonMenu;

    engine::Tween scrolling;
    bool touchEnabled = false;
    /// The map is the stage of a sequence, and offers the player no way off it.
    bool inSequence = false;
    bool mapUpdatedAfterLvlUp = false;
    /// The unlock cards that are still to be shown.
    std::vector<std::string> justUnlockedItems;
    bool pendingForRewardCloseAfterPrestige = false;
};

}  // namespace game
