#include "game/harbor/customization_handler.h"

#include "game/harbor/damage_matrix_view.h"
#include "game/shell/esc_handler_main_menu.h"

namespace game {

ENGINE_COMPONENT(CustomizationHandler);

void CustomizationHandler::Describe(engine::Type<CustomizationHandler>& type) {
    type.Field("escHandler", &CustomizationHandler::escHandler);
    type.Field("shipsContainer", &CustomizationHandler::shipsContainer);
    type.Field("dmgMatrix", &CustomizationHandler::dmgMatrix);
}

}  // namespace game
