#include "engine/render/fade.h"

namespace engine {

ENGINE_COMPONENT(Fade);

}  // namespace engine
