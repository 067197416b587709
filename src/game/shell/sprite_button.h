#pragma once

#include "engine/core/event.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

/// A button in the world: takes taps on its object's collider. An animator on the same object, if there is one, gets
/// the triggers "Pressed" and "Disabled".
class SpriteButton : public engine::Component {
public:
    static void Describe(engine::Type<SpriteButton>& type);

    void Init();
    /// Switches the collider as well. The button takes no taps until this is called or content sets `objEnabled`.
    void SetEnabled(bool on);
    bool IsEnabled() const { return objEnabled; }

    /// Whether a touch at that pixel lands on this button, with no menu in the way.
    bool CheckTouch(engine::Vec2 pos) const;
    static bool IsPointerOverUIObject(engine::Vec2 pos);

    engine::Action m_OnClick;  // `onClick` in content
    engine::Event<> clicked;

private:
    void OnCreate() override { Init(); }
    void OnUpdate() override;
    void OnDisable() override { active = false; }

    void Press(engine::Vec2 pos);
    void Release(engine::Vec2 pos);

    engine::Ref<engine::Animator> mAnimatior;
    engine::Ref<engine::Collider> mCollider;
    engine::LayerMask collidLayerMask = engine::LayerMask::All();
    bool objEnabled = false;

    bool active = false;  // a touch began on it
    engine::Vec2 touchStartPositon;
};

}  // namespace game
