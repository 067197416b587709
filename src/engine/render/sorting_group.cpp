/*
 * Registers SortingGroup with the engine; its behaviour is all in the header.
 */
#include "engine/render/sorting_group.h"

namespace engine {

ENGINE_COMPONENT(SortingGroup);

}  // namespace engine
