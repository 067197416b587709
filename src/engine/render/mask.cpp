#include "engine/render/mask.h"

namespace engine {

ENGINE_COMPONENT(Mask);

}  // namespace engine
