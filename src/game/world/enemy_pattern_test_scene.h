#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace game {

class PlayerScript;

/// For trying a pattern out: sends it against a ship, with no fight around them.
class EnemyPatternTestScene final : public engine::Component {
public:
    static void Describe(engine::Type<EnemyPatternTestScene>& type);

private:
    void OnStart() override;

    engine::Ref<PlayerScript> ship;
    engine::Template pattern;
    engine::Ref<engine::Object> stopCollider;
};

}  // namespace game
