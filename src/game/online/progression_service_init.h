#pragma once

#include "engine/scene/component.h"

namespace game {

/// Starts the progression analytics service. Nothing waits for it.
class ProgressionServiceInit : public engine::Component {
private:
    void OnStart() override;
};

}  // namespace game
