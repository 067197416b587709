/*
 * Keeps a list of sprites and, on each Update, tells those with a listening component beside them
 * whether they overlap the main camera's view. Sprites join through Watch and are dropped at the
 * start of an Update once they no longer run.
 */
#include "engine/render/visibility.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

bool Listens(const Object& object) {
    return std::ranges::any_of(object.Components(),
                               [](const auto& component) { return component->Info().hooks & TypeInfo::kVisibility; });
}

}  // namespace

void Visibility::Update() {
    // Clearing `watched` along with the entry lets Watch list the sprite again later.
    std::erase_if(sprites, [](Sprite* sprite) {
        if (sprite) sprite->watched = sprite->Running();
        return !sprite || !sprite->watched;
    });

    const Camera* camera = Camera::Main();
    const Rect view = camera ? camera->View() : Rect{};
    // By index, since a callback may enable more sprites.
    for (size_t i = 0; i < sprites.size(); ++i) {
        Sprite& sprite = *sprites[i];
        // Checked again because an earlier callback may have stopped this sprite. Without a camera
        // it counts as unseen.
        if (sprite.Running() && Listens(sprite.Owner())) sprite.SetSeen(camera && sprite.WorldBounds().Overlaps(view));
    }
}

void Visibility::Watch(Sprite& sprite) {
    if (!std::exchange(sprite.watched, true)) sprites.emplace_back(&sprite);
}

}  // namespace engine
