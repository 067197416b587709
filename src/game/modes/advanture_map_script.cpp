#include "game/modes/advanture_map_script.h"

namespace game {

ENGINE_COMPONENT(AdvantureMapScript);

}  // namespace game
