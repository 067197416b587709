#include "game/world/pig_spacing.h"

#include "engine/physics/body.h"

namespace game {

ENGINE_COMPONENT(PigSpacing);

void PigSpacing::OnTriggerEnter(engine::Collider& other) { neighbours.emplace_back(&other); }

void PigSpacing::OnTriggerExit(engine::Collider& other) { std::erase(neighbours, &other); }

// Of two pigs on the very same spot, the first to be updated gives way, and that settles the other's side.
void PigSpacing::OnUpdate() {
    constexpr float kShoveSpeed = 0.8f;  // two that give way outpace any pig that is not charging
    for (const engine::Collider* neighbour : neighbours) {
        if (!neighbour) continue;
        const float away = Owner().Position().x < neighbour->Owner().Position().x ? -1 : 1;
        engine::Object& pig = Owner().Get<engine::Collider>()->AttachedBody()->Owner();
        pig.SetPosition(pig.Position() + engine::Vec2{away * kShoveSpeed * engine::Time::Delta(), 0});
    }
}

}  // namespace game
