#include "game/rewards/missions_float_button.h"

namespace game {

ENGINE_COMPONENT(MissionsFloatButton);

}  // namespace game
