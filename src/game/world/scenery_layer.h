#pragma once

#include <deque>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace game {

/// An endless strip of scenery: pooled blocks, laid edge to edge under this object, wherever it has drifted.
class SceneryLayer : public engine::Component {
public:
    static void Describe(engine::Type<SceneryLayer>& type);

    /// Fills the stretch between two world x with the zone's blocks, and gives back those that lie outside it.
    void Cover(float left, float right, int zone);
    void Clear();

private:
    void OnFilled() override;
    /// Null when the pool has none.
    engine::Object* Lay(int cell, int zone);

    std::vector<engine::Template> blockForZone;
    float width = 1;  // a block reaches this far to the right of its origin

    /// From left to right. Cell n begins at the local x of n widths.
    std::deque<engine::Ref<engine::Object>> blocks;
    int firstCell = 0;
};

}  // namespace game
