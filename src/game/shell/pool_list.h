#pragma once

#include <vector>

#include "game/shell/pool.h"

namespace game {

/// Some of a scene's pools. It stands below the `PoolsManager`, so that each feature can list its own.
class PoolList : public engine::Component {
public:
    static void Describe(engine::Type<PoolList>& type) { type.Field("pool", &PoolList::pools); }

    std::vector<Pool> pools;
};

}  // namespace game
