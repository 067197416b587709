#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace game {

/// Says how many pigs of one kind a fight will bring.
class QuickFightMenuEnemyCounter : public engine::Component {
public:
    static constexpr const char* kTemplate = "QuickFightEnemyPreviewCounter";

    static void Describe(engine::Type<QuickFightMenuEnemyCounter>& type);

    engine::Ref<engine::Label> Counter;
};

}  // namespace game
