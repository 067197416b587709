#include "game/modes/league_end_menu_script.h"

#include "game/state/local_data.h"

namespace game {

void LeagueEndMenuScript::SetLeagueResults(bool win, int number, int place) {
    LocalData::PrevLeagueResult = win;
    LocalData::PrevLeagueResultNumb = number;
    LocalData::PrevLeagueResultPlace = place;
}

}  // namespace game
