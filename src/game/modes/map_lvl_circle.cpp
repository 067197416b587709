/*
 * Draws one league on the map from a single comparison: its own Level against the CurrentLeague
 * that all circles share. Reset writes each part's state in both directions, on as well as off, so
 * it may run again whenever CurrentLeague has changed. ShowPlace fills in the place separately,
 * and OnLeagueCompleteAnimation hides the extras until the next Reset brings back those that still
 * apply.
 */
#include "game/modes/map_lvl_circle.h"

#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/modes/map_unlock_item.h"

namespace game {
namespace {

/// How many leagues beyond their own a player may look at.
constexpr int kLeaguesInSight = 2;

}  // namespace

ENGINE_COMPONENT(MapLvlCircle);

void MapLvlCircle::Describe(engine::Type<MapLvlCircle>& type) {
    type.Field("Level", &MapLvlCircle::Level);
    type.Field("LvlCompleteCircle", &MapLvlCircle::LvlCompleteCircle);
    type.Field("LvlNotCompleteCircle", &MapLvlCircle::LvlNotCompleteCircle);
    type.Field("CompletePathColor", &MapLvlCircle::CompletePathColor);
    type.Field("NotCompletePathColor", &MapLvlCircle::NotCompletePathColor);
    type.Field("pathImage", &MapLvlCircle::pathImage);
    type.Field("lootboxObj", &MapLvlCircle::lootboxObj);
    type.Field("completeCrownObj", &MapLvlCircle::completeCrownObj);
    type.Field("lockObj", &MapLvlCircle::lockObj);
    type.Field("timerAndPlaceStuff", &MapLvlCircle::timerAndPlaceStuff);
    type.Field("openLeagueButton", &MapLvlCircle::openLeagueButton);
    type.Field("circleImage", &MapLvlCircle::circleImage);
    type.Field("unlockItems", &MapLvlCircle::unlockItems);
    type.Field("leagueNum", &MapLvlCircle::leagueNum);
    type.Field("placeText", &MapLvlCircle::placeText);
    type.Field("leagueCompletNumColor", &MapLvlCircle::leagueCompletNumColor);
    type.Field("leagueNotCompletNumColor", &MapLvlCircle::leagueNotCompletNumColor);
    type.Field("lockedLeagueNumColor", &MapLvlCircle::lockedLeagueNumColor);
}

engine::Animator& MapLvlCircle::Motion() const { return *Owner().Get<engine::Animator>(); }

void MapLvlCircle::Reset() {
    // With CurrentLeague at 4, leagues 1 to 3 are won, 4 is current, 5 and 6 are ahead but open,
    // and 7 is the first that is locked (7 > 4 + 2).
    const bool won = Level < CurrentLeague, current = Level == CurrentLeague;
    const bool locked = Level > CurrentLeague + kLeaguesInSight;

    if (pathImage) pathImage->color = won ? CompletePathColor : NotCompletePathColor;
    completeCrownObj->SetActive(won);
    if (lootboxObj) lootboxObj->SetActive(!won);
    for (MapUnlockItem* item : unlockItems) item->Owner().SetActive(!won);
    timerAndPlaceStuff->SetActive(current);
    Motion().SetBool("timer_hidden", !current);
    Motion().SetBool("lootbox_and_unlockables_hidden", false);

    openLeagueButton->interactable = !locked;
    lockObj->SetActive(locked);
    // Leagues ahead share the picture of the won ones. What sets them apart is the missing crown
    // and, beyond the open range, the grey shading and the lock.
    circleImage->picture = current ? LvlNotCompleteCircle : LvlCompleteCircle;
    circleImage->shading.greyscale = locked ? 1 : 0;
    leagueNum->color = locked ? lockedLeagueNumColor : current ? leagueNotCompletNumColor : leagueCompletNumColor;
}

void MapLvlCircle::ShowPlace(int place) {
    placeText->SetText(engine::Localize("League_place") + std::to_string(place));
}

void MapLvlCircle::OnLeagueCompleteAnimation() {
    // Both flags stay raised until Reset, which clears this one and sets the timer's again from
    // the comparison.
    Motion().SetBool("lootbox_and_unlockables_hidden", true);
    Motion().SetBool("timer_hidden", true);
}

}  // namespace game
