#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/state/local_data.h"

namespace game {

/// Fills as many of the images as the player has tokens toward the next lootbox.
inline void ShowHuntTokens(const std::vector<engine::Ref<engine::Image>>& images, const engine::Picture& full,
                           const engine::Picture& empty) {
    for (int i = 0; i < std::ssize(images); ++i) images[i]->picture = i < LocalData::QuickFightTokens ? full : empty;
}

}  // namespace game
