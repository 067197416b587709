#pragma once

#include "engine/core/markup.h"

namespace engine {

/// Whether positions are the world's, or move with the object that draws them.
enum class Space { World, Local };

inline void Read(const Attribute& source, Space& space) {
    space = static_cast<Space>(source.Choice({"world", "local"}));
}

}  // namespace engine
