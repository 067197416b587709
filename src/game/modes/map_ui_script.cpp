/*
 * Shows the leagues as a wide scrolling chart with a marker at the player's place. Show brings
 * CurrentLeague up to the saved league, redraws the circles, centers the view on the marker and
 * lets touches through after a pause; during a sequence it only puts the backdrop up. Pressing
 * fight leads to the league table, after a scroll if the marker is out of view. Marker and view
 * are moved by separate tweens of the same length, which SailTo starts together.
 */
#include "game/modes/map_ui_script.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/harbor/customization_handler.h"
#include "game/modes/league_table_menu.h"
#include "game/modes/map_lvl_circle.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/tutorial_blackout.h"
#include "game/state/local_data.h"

namespace game {
namespace {

using Registry = EscHandlerMainMenu;

constexpr float kTravelTime = 1;  // seconds, for the marker and for the view
constexpr int kFightCutout = 850;
constexpr engine::Vec2 kFightHandOffset{-70, 0};

}  // namespace

ENGINE_COMPONENT(MapUIScript);

void MapUIScript::Describe(engine::Type<MapUIScript>& type) {
    type.Extends<BaseUIMenu>();
    type.Field("leagueButtons", &MapUIScript::leagueButtons);
    type.Field("scroll", &MapUIScript::scroll);
    type.Field("mapPositionMarker", &MapUIScript::mapPositionMarker);
    type.Field("fightBtn", &MapUIScript::fightBtn);
    type.Field("prestigeBtn", &MapUIScript::prestigeBtn);
    type.Field("newLevelsSoonMenu", &MapUIScript::newLevelsSoonMenu);
    type.Method("OnFightButtonPressed", &MapUIScript::OnFightButtonPressed);
    type.Method("PreviewLeagueByNumber", &MapUIScript::PreviewLeagueByNumber);
    type.Method("ShowNewLevelsSoon", &MapUIScript::ShowNewLevelsSoon);
    type.Method("ShowPrestigeConfirm", &MapUIScript::ShowPrestigeConfirm);
    // Show and SetTouchEnabled refer to this method by its string, so a new name must be changed
    // there too.
    type.Method("EnableTouch", &MapUIScript::EnableTouch);
    type.Method("ShowLeagueEndScreen", &MapUIScript::ShowLeagueEndScreen);
    type.Method("MoveToNextLeague", &MapUIScript::MoveToNextLeague);
    type.Method("ShowUnlockableScreen", &MapUIScript::ShowUnlockableScreen);
    type.Method("BackToHarbor", &MapUIScript::BackToHarbor);
}

void MapUIScript::Show(bool goingBack) {
    if (std::exchange(pendingForRewardCloseAfterPrestige, false)) Call("BackToHarbor", kStepPause);
    // Between the screens of a sequence the map is only their backdrop.
    if (inSequence) return BaseUIMenu::Show(goingBack);
    // A map that is already open is left alone, which spares the player a jump of the view back to
    // the marker.
    if (visible || Registry::InGetItemTutorial || Registry::InDailyMissionTutorial) return;
    if (CustomizationHandler::inFuseProcess) return;
    if (!LocalData::LvlUp1Shown) return ShowLeagueEnd();

    BaseUIMenu::Show(goingBack);
    // Comes before RebuildMap, since both the marker and the circles are placed and colored by
    // this value.
    MapLvlCircle::CurrentLeague = LocalData::AvatarLvl;
    RebuildMap();
    ShowButtons(true);
    Call("EnableTouch", SettleTime());
    if (Registry::InStartLeagueTutor) PointAtFightButton();
}

void MapUIScript::Hide() {
    if (!visible) return;
    BaseUIMenu::Hide();
    // Keeps the view from moving on under a closed map.
    scrolling.Kill();
    DisableTouch();
    ShowButtons(false);
}

void MapUIScript::SetTouchEnabled(bool enabled) {
    // Drops the delayed EnableTouch that Show may have left pending. Without this, a map closed
    // early would get its touches back afterwards.
    Cancel("EnableTouch");
    touchEnabled = enabled;
    scroll->SetEnabled(enabled);
}

void MapUIScript::ShowButtons(bool shown) {
    // The fight and prestige buttons take turns: below kMaxLeague one can fight, and at kMaxLeague
    // the prestige button, visible until then but inert, becomes usable.
    const bool leaguesLeft = LocalData::AvatarLvl < kMaxLeague;
    SetAnimatorBool("fight_btn_visible", shown && leaguesLeft);
    SetAnimatorBool("prestige_btn_visible", shown);
    SetAnimatorBool("prestige_ready", !leaguesLeft);
    prestigeBtn->interactable = !leaguesLeft;
}

void MapUIScript::PointAtFightButton() {
    SetAnimatorBool("fight_btn_visible", true);
    escHandler->TutorBlackout->PointAt(*fightBtn, kFightCutout, TutorialBlackout::kFromAboveLeft, kFightHandOffset);
}

void MapUIScript::OnFightButtonPressed() {
    if (LocalData::AvatarLvl >= kMaxLeague) return;
    // The sum is the marker's distance from the middle of the view. With a view 800 wide, a marker
    // at 1000 and the content at -900 give 100, which is under 400, so the table opens. With the
    // content at 0 the distance is 1000, and the map scrolls first and then repeats the press.
    const float markerInView = mapPositionMarker->LocalPosition().x + scroll->content->AnchoredPosition().x;
    if (std::abs(markerInView) < ViewWidth() / 2) return MainMenu()->LeagueMenu->ShowWithAutoFight();

    SetAnimatorBool("fight_btn_visible", false);
    DisableTouch();
    ScrollTo(*mapPositionMarker).Then(*this, [this] { OnFightButtonPressed(); });
}

void MapUIScript::PreviewLeagueByNumber(int num) {
    if (touchEnabled && !Registry::InStartLeagueTutor) MainMenu()->LeagueMenu->PreviewLeagueByNum(num);
}

void MapUIScript::ShowNewLevelsSoon() {
    if (touchEnabled) newLevelsSoonMenu->Show(false);
}

// Leagues count from 1 and the list from 0, so league 3 is found at index 2.
MapLvlCircle* MapUIScript::CircleOf(int league) const {
    return league >= 1 && league <= std::ssize(leagueButtons) ? leagueButtons[league - 1].Get() : nullptr;
}

void MapUIScript::RebuildMap() {
    SetMapMarkerPosition();
    RedrawCircles();
}

void MapUIScript::RedrawCircles() {
    for (MapLvlCircle* circle : leagueButtons) circle->Reset();
    // The place belongs to the saved league, while Reset goes by CurrentLeague. The two may differ
    // until the voyage has caught up.
    if (MapLvlCircle* own = CircleOf(LocalData::AvatarLvl)) own->ShowPlace(LocalData::CurrentPlaceInLeague);
}

void MapUIScript::SetMapMarkerPosition() {
    // Before the first league the marker lies where the map has it, at the home port.
    if (const MapLvlCircle* circle = CircleOf(std::min(MapLvlCircle::CurrentLeague, kLeagueCount)))
        mapPositionMarker->SetPosition(circle->Owner().Position());
    // Stops what is left of a swipe, which would carry the view away from the position set next.
    scroll->velocity = {};
    scroll->content->SetAnchoredPosition(ScrollAt(*mapPositionMarker));
}

float MapUIScript::ViewWidth() const { return scroll->Owner().Frame()->Size().x; }

engine::Vec2 MapUIScript::ScrollAt(const engine::Object& spot) const {
    // The content can shift by half of what it is wider than the view. At 3000 against 1000 the
    // reach is 1000: a spot at 400 is centered with -400, one at 1300 stops at -1000. The content
    // must not be narrower than the view, because std::clamp needs its lower bound first.
    const float reach = (scroll->content->Size().x - ViewWidth()) / 2;
    return {std::clamp(-spot.LocalPosition().x, -reach, reach), scroll->content->AnchoredPosition().y};
}

engine::Tween MapUIScript::ScrollTo(const engine::Object& spot) {
    // Two tweens on the same content would pull against each other, so the running one ends first.
    scrolling.Kill();
    scrolling = TweenAnchoredPosition(*scroll->content, ScrollAt(spot), kTravelTime);
    return scrolling.With(engine::Ease::InOutQuad).RealTime();
}

engine::Tween MapUIScript::SailTo(int league) {
    // The league must be on the map, since the result of CircleOf is used without a null check.
    const engine::Object& port = CircleOf(league)->Owner();
    ScrollTo(port);
    mAnimator->SetTrigger("sail");
    // The target is a local position, so marker and circles need to share one parent space. The
    // tween returned is the marker's, and what a caller chains to it waits for the marker.
    return TweenLocalPosition(*mapPositionMarker, port.LocalPosition(), kTravelTime)
        .With(engine::Ease::InOutQuad)
        .RealTime();
}

}  // namespace game
