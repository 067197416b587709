#pragma once

#include "engine/scene/component.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// A pooled text in the world that plays one animation and goes.
class FloatingLabel : public engine::Component {
public:
    static void Describe(engine::Type<FloatingLabel>& type);

protected:
    void Play(std::string_view trigger);

    engine::Ref<engine::Label> comboText;

private:
    void OnDisable() override { CancelAll(); }
    void DespawnSelf();

    float lifetime = 1;  // seconds
};

}  // namespace game
