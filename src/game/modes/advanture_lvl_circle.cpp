/*
 * Paints one circle of the adventure map from the stars saved in LocalData. Reset compares the
 * circle's own Level with the level after the last completed one, which makes it locked, next or
 * completed, and passes the stars on to ShowTokens. LastComplete serves all circles from one
 * static field, so that field must go back to kNotComputed before a newly won level can show.
 */
#include "game/modes/advanture_lvl_circle.h"

#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/state/local_data.h"

namespace game {

ENGINE_COMPONENT(AdvantureLvlCircle);

void AdvantureLvlCircle::Describe(engine::Type<AdvantureLvlCircle>& type) {
    using Self = AdvantureLvlCircle;
    type.Field("Level", &Self::Level);
    type.Field("startAdvantureButton", &Self::startAdvantureButton);
    type.Field("mooring", &Self::mooring);
    type.Field("AdvantureCompleteCircle", &Self::AdvantureCompleteCircle);
    type.Field("AdvantureNotCompleteCircle", &Self::AdvantureNotCompleteCircle);
    type.Field("tokensContainer1", &Self::tokensContainer1);
    type.Field("tokensContainer2", &Self::tokensContainer2);
    type.Field("tokensContainer3", &Self::tokensContainer3);
    type.Field("tokens", &Self::tokens);
    type.Field("tokenEmpty", &Self::tokenEmpty);
    type.Field("tokenFull", &Self::tokenFull);
    type.Field("advantureNum", &Self::advantureNum);
    type.Field("leagueCompletNumMat", &Self::leagueCompletNumMat);
    type.Field("leagueNotCompletNumMat", &Self::leagueNotCompletNumMat);
    type.Field("lockedLeagueNumMat", &Self::lockedLeagueNumMat);
    type.Field("animator", &Self::animator);
}

// Searches from the top down and stops at the first level whose saved value is not negative, so 0
// stars count as completed: 3, 0 and -1 for the three top levels give the middle one.
int AdvantureLvlCircle::LastComplete() {
    if (lastCompleteAdvanture != kNotComputed) return lastCompleteAdvanture;
    int level = kAdventureLevelCount - 1;
    while (level > kNoneComplete && LocalData::GetAdvantureTokens(level) < 0) --level;
    return lastCompleteAdvanture = level;
}

void AdvantureLvlCircle::Reset() {
    // With nothing won LastComplete gives -1, which makes level 0 the next one and leaves it
    // unlocked.
    const int next = LastComplete() + 1;
    const bool locked = Level > next, isNext = Level == next;
    startAdvantureButton->Owner().Get<engine::Button>()->SetEnabled(!locked);
    startAdvantureButton->picture = isNext ? AdvantureNotCompleteCircle : AdvantureCompleteCircle;
    startAdvantureButton->shading.greyscale = locked ? 1 : 0;
    advantureNum->color = locked ? lockedLeagueNumMat : isNext ? leagueNotCompletNumMat : leagueCompletNumMat;
    animator->SetBool("locked", locked);
    animator->SetBool("next", isNext);
    ShowTokens(std::max(0, LocalData::GetAdvantureTokens(Level)), locked);
}

// One star turns on the second container, for the two stars still to be won; three stars leave all
// the containers off.
void AdvantureLvlCircle::ShowTokens(int stars, bool locked) {
    animator->SetInt("stars", stars);
    tokensContainer1->SetActive(stars == 2);
    tokensContainer2->SetActive(stars == 1);
    tokensContainer3->SetActive(stars == 0);
    for (const auto& token : tokens) token->picture = locked ? tokenEmpty : tokenFull;
}

}  // namespace game
