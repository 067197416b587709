#include "game/rewards/fortune_wheel_floating_btn.h"

namespace game {

ENGINE_COMPONENT(FortuneWheelFloatingBtn);

}  // namespace game
