/*
 * Builds a league's title text and fills the emblem, taking both its picture and its name key from
 * one clamped league number.
 */
#include "game/modes/league_emblem.h"

#include <algorithm>

#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "game/state/ids.h"

namespace game {

std::string LeagueTitle(int league) { return fmt::format("{} {}", engine::Localize("league"), league); }

ENGINE_COMPONENT(LeagueEmblem);

void LeagueEmblem::Describe(engine::Type<LeagueEmblem>& type) {
    type.Field("island", &LeagueEmblem::island);
    type.Field("placeName", &LeagueEmblem::placeName);
    type.Field("islands", &LeagueEmblem::islands);
}

void LeagueEmblem::Show(int league) {
    league = std::clamp(league, 1, kMaxLeague);
    // Leagues count from 1 and the list from 0, so league 3 takes islands[2]; at throws if the
    // list is too short.
    island->picture = islands.at(league - 1);
    placeName->SetKey(fmt::format("league_name_{}", league));
}

}  // namespace game
