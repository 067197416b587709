#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace game {

/// Takes a trail effect from its pool and lets it follow `carrier`. Null when the pool is dry.
engine::Object* AttachTrail(std::string_view name, engine::Object& carrier);

/// Leaves the trail, if there is one, to fade where it is and go back to its pool.
void ReleaseTrail(engine::Ref<engine::Object>& trail);

}  // namespace game
