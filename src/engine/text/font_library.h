#pragma once

#include "engine/text/font.h"
#include "engine/text/font_code.h"

namespace engine {

/// The font that draws `character`: the game's rounded face where it can, else the East Asian face for `code`. If
/// neither has it, the rounded face draws a box.
///
/// A font is opened when it is first needed, but the first call checks that all are installed and throws a FatalError
/// if one is not, so that this cannot happen in the middle of a game.
const Font& FontFor(char32_t character, FontCode code);

}  // namespace engine
