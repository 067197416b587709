/*
 * Maintains a gapless run of pooled blocks, numbered by cell. Cover turns world x into cell
 * numbers, trims both ends of the run, then extends it to the right and to the left. firstCell has
 * to change with each block added or removed at the front, because a block's number follows from
 * its place in the deque.
 */
#include "game/world/scenery_layer.h"

#include <stdexcept>

#include "game/shell/pools_manager.h"
#include "game/state/ids.h"

namespace game {

ENGINE_COMPONENT(SceneryLayer);

void SceneryLayer::Describe(engine::Type<SceneryLayer>& type) {
    type.Field("blockForZone", &SceneryLayer::blockForZone);
    type.Field("width", &SceneryLayer::width);
}

void SceneryLayer::OnFilled() {
    if (std::ssize(blockForZone) != kZoneCount) throw std::invalid_argument("a layer needs one block for each zone");
}

void SceneryLayer::Cover(float left, float right, int zone) {
    if (width <= 0) return;
    // Rounds down, also below zero: with a width of 10, local x -3 lies in cell -1, which spans
    // -10 to 0.
    const auto cellAt = [&](float x) { return engine::FloorToInt(Owner().ToLocal({x, 0}).x / width); };
    const auto endCell = [&] { return firstCell + static_cast<int>(blocks.size()); };
    const int first = cellAt(left), last = cellAt(right);

    for (; !blocks.empty() && firstCell < first; blocks.pop_front(), ++firstCell)
        PoolsManager::Despawn(*blocks.front());
    for (; !blocks.empty() && endCell() - 1 > last; blocks.pop_back()) PoolsManager::Despawn(*blocks.back());
    // An empty run restarts at the wanted cell instead of growing from its old number.
    if (blocks.empty()) firstCell = first;

    // What the pool cannot give now is asked for again by the next pass.
    while (endCell() <= last) {
        engine::Object* block = Lay(endCell(), zone);
        // Stops rather than skips, since a gap would shift the numbers of later blocks.
        if (!block) return;
        blocks.emplace_back(block);
    }
    for (; firstCell > first; --firstCell) {
        engine::Object* block = Lay(firstCell - 1, zone);
        if (!block) return;
        blocks.emplace_front(block);
    }
}

void SceneryLayer::Clear() {
    for (const auto& block : std::exchange(blocks, {})) PoolsManager::Despawn(*block);
}

engine::Object* SceneryLayer::Lay(int cell, int zone) {
    // The position is local to the layer, and keeping the local pose makes it so once the block is
    // parented.
    engine::Object* block = PoolsManager::Spawn(blockForZone.at(zone), {cell * width, 0});
    if (!block) return nullptr;
    block->SetParent(&Owner(), engine::Keep::LocalPose);
    block->SetLocalScale(1);  // it took this layer's scale with it when it last went back to the pool
    return block;
}

}  // namespace game
