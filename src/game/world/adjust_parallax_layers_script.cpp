/*
 * Switches the scenery between sailing and lying still by driving the layers' movers. The
 * midground keeps moving in both states; what changes is its direction.
 */
#include "game/world/adjust_parallax_layers_script.h"

#include "game/world/base_move_script.h"

namespace game {

ENGINE_COMPONENT(AdjustParallaxLayersScript);

void AdjustParallaxLayersScript::Describe(engine::Type<AdjustParallaxLayersScript>& type) {
    type.Field("layerMoveScripts", &AdjustParallaxLayersScript::layerMoveScripts);
    type.Field("MidgroundMoveScript", &AdjustParallaxLayersScript::MidgroundMoveScript);
}

void AdjustParallaxLayersScript::StopParallaxLayers() {
    for (const auto& mover : layerMoveScripts) mover->Stop();
    // The direction outlasts ResetSpeed, so each of the two methods has to set it itself.
    MidgroundMoveScript->direction = {1, 0};
    MidgroundMoveScript->ResetSpeed();
}

void AdjustParallaxLayersScript::ResetParallaxSpeeds() {
    for (const auto& mover : layerMoveScripts) mover->ResetSpeed();
    MidgroundMoveScript->direction = {-1, 0};
    MidgroundMoveScript->ResetSpeed();
}

}  // namespace game
