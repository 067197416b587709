#include "game/modes/level_complete_menu.h"

#include "game/battle/gameplay_generator.h"
#include "game/online/analytics_events_handler.h"
#include "game/state/local_data.h"
#include "game/world/special_effects_helper.h"

namespace game {

ENGINE_COMPONENT(LevelCompleteMenu);

void LevelCompleteMenu::Describe(engine::Type<LevelCompleteMenu>& type) {
    type.Extends<BaseUIMenu>();
    type.Method("DespawnLvl", &LevelCompleteMenu::DespawnLvl);
}

void LevelCompleteMenu::Show(bool goingBack) {
    if (visible) return;
    BaseUIMenu::Show(goingBack);
    Call("DespawnLvl", visibilityChangeDuration);
}

void LevelCompleteMenu::OnRegattaEnemyDefeated() {
    using Analytics = AnalyticsEventsHandler;
    const int league = LocalData::AvatarLvl;
    LocalData::CurrentPlaceInLeague -= 1;
    LocalData::WinsInLeague += 1;

    Analytics::TrackProgressionComplete(fmt::format("League{}", league));
    Analytics::DesignEvent("Fights", "Regatta", "RegattaWin", league, true, true);
    Analytics::DesignEventGA(fmt::format("Progres:League{}FightWon", league),
                             static_cast<float>(LocalData::CurrentPlaceInLeague));
    const double aimTime = ShotsCount > 0 ? TotalAimTime / static_cast<float>(ShotsCount) : 0;
    Analytics::TrackRegattaWin(league, LocalData::WinsInLeague, LocalData::ShipyardOpenCount, ShotsCount, HitsCount,
                               aimTime);

    LocalData::ShipyardOpenCount = 0;
    ShotsCount = HitsCount = 0;
    TotalAimTime = 0;
}

void LevelCompleteMenu::DespawnLvl() { SpecialEffectsHelper::generator->DespawnLevel(); }

}  // namespace game
