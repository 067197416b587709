/*
 * Keeps the outcome of the last league in LocalData and announces it. SetLeagueResults needs no
 * menu object, so a result can wait there until Show reads its league number; on closing, the
 * saved win flag picks the map's next step.
 */
#include "game/modes/league_end_menu_script.h"

#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "game/modes/league_emblem.h"
#include "game/modes/map_ui_script.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/state/local_data.h"

namespace game {

ENGINE_COMPONENT(LeagueEndMenuScript);

void LeagueEndMenuScript::Describe(engine::Type<LeagueEndMenuScript>& type) {
    type.Extends<BaseUIMenu>();
    type.Field("titleText", &LeagueEndMenuScript::titleText);
    type.Field("descriptionText", &LeagueEndMenuScript::descriptionText);
    type.Field("emblem", &LeagueEndMenuScript::emblem);
}

void LeagueEndMenuScript::SetLeagueResults(bool win, int number, int place) {
    LocalData::PrevLeagueResult = win;
    LocalData::PrevLeagueResultNumb = number;
    LocalData::PrevLeagueResultPlace = place;
}

void LeagueEndMenuScript::Show(bool goingBack) {
    if (visible) return;
    BaseUIMenu::Show(goingBack);
    const int league = LocalData::PrevLeagueResultNumb;
    titleText->SetText(fmt::format("{} {}", LeagueTitle(league), engine::Localize("ends")));
    // The last league, and any number beyond it, gets a text of its own.
    descriptionText->SetKey(league >= kLeagueCount ? "League_complete_info_2_2" : "League_complete_info_2_1");
    emblem->Show(league);
}

void LeagueEndMenuScript::BeforeDeactivateSelf() {
    MapUIScript& map = *MainMenu()->GameMap;
    // The choice is made on closing, from the saved flag and not from anything the menu itself
    // holds.
    LocalData::PrevLeagueResult ? map.MoveToNextLeague() : map.ShowStuffAfterLeagueEnd();
}

}  // namespace game
