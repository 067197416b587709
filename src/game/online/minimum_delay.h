#pragma once

#include "engine/core/time.h"

namespace game {

/// Keeps a waiting indicator from flashing: an outcome that comes within a second is held back for one more.
class MinimumDelay {
public:
    static constexpr float kSeconds = 1;

    bool Applies() const { return engine::Time::RealNow() - start < kSeconds; }

private:
    double start = engine::Time::RealNow();
};

}  // namespace game
