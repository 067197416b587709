#pragma once

#include "engine/scene/component.h"

namespace game {

/// Incomplete.
class FortuneWheelFloatingBtn : public engine::Component {
public:
    void Show() {}
    void Hide() {}
};

}  // namespace game
