#pragma once

#include "engine/scene/component.h"

namespace game {

/// Keeps its rectangle, whose parent covers the screen, clear of notches and rounded corners.
class ApplySafeZone : public engine::Component {
public:
    static void Describe(engine::Type<ApplySafeZone>& type);

private:
    void OnCreate() override;

    bool moveOnlyByX = false;
};

}  // namespace game
