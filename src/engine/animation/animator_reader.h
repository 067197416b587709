#pragma once

#include "engine/animation/animator_definition.h"

namespace engine {

/// Reads an expanded <animator>, with all that it uses. Throws a ContentError.
AnimatorDefinition ReadAnimator(const Element& source);

}  // namespace engine
