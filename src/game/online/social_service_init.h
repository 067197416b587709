#pragma once

#include "engine/scene/component.h"

namespace game {

/// Starts the social service, and tells it each time the game comes to the front. Outlives every scene.
class SocialServiceInit : public engine::Component {
private:
    void OnCreate() override;
    void OnFocus(bool focused) override;

    inline static engine::Ref<SocialServiceInit> instance;
};

}  // namespace game
