#include "game/rewards/drop_preview_menu.h"

#include "game/battle/gameplay_generator.h"
#include "game/battle/player_script.h"
#include "game/online/backend_communication_handler.h"
#include "game/state/local_data.h"
#include "game/world/special_effects_helper.h"

namespace game {
namespace {

bool DuelsGoOn() {
    const int place = LocalData::CurrentPlaceInLeague;
    return !LocalData::ShowCatFuseTutor && place > 1 && LocalData::PensionTutorComplete &&
           !BackendCommunicationHandler::instance->RewardsInLeague().contains(place);
}

}  // namespace

ENGINE_COMPONENT(DropPreviewMenu);

void DropPreviewMenu::Describe(engine::Type<DropPreviewMenu>& type) { type.Extends<BaseUIMenu>(); }
void DropPreviewMenu::SetCurrencyDrop(int, int, int, int, bool) {}
void DropPreviewMenu::AddItem(DropPreviewItem&) {}
void DropPreviewMenu::Hide() {}
void DropPreviewMenu::BeforeDeactivateSelf() {}

void DropPreviewMenu::Show(bool) {
    if (!std::exchange(InBattleReward, false)) return;
    if (DuelsGoOn())
        SpecialEffectsHelper::generator->StartNextLeagueFight();
    else
        SpecialEffectsHelper::generator->Player->ShowLvlCompleteMenu();
}

}  // namespace game
