#pragma once

#include "engine/scene/component.h"

namespace game {

/// Starts the event-log analytics service. Nothing waits for it.
class EventLogServiceInit : public engine::Component {
private:
    void OnStart() override;
};

}  // namespace game
