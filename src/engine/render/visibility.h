#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace engine {

class Sprite;

/// Tells the components beside a sprite when it enters or leaves the main camera's view, whether or not it is drawn.
class Visibility : public Service<Visibility> {
public:
    void Update();

private:
    friend class Sprite;

    /// Until the sprite stops running.
    void Watch(Sprite& sprite);

    std::vector<Ref<Sprite>> sprites;
};

}  // namespace engine
