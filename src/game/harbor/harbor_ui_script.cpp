#include "game/harbor/harbor_ui_script.h"

namespace game {

ENGINE_COMPONENT(HarborUIScript);

}  // namespace game
