/*
 * Turns touches on a world collider into clicks. A press that begins on the button arms it, and a
 * release fires only if it ends on the button and close to where it began.
 */
#include "game/shell/sprite_button.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/input.h"
#include "engine/ui/hit_test.h"
#include "game/shell/esc_handler_main_menu.h"

namespace game {

using engine::Vec2;

ENGINE_COMPONENT(SpriteButton);

void SpriteButton::Describe(engine::Type<SpriteButton>& type) {
    type.Field("onClick", &SpriteButton::m_OnClick);
    type.Field("collidLayerMask", &SpriteButton::collidLayerMask);
    type.Field("objEnabled", &SpriteButton::objEnabled);
}

void SpriteButton::Init() {
    mAnimatior = Owner().Get<engine::Animator>();
    mCollider = Owner().Get<engine::Collider>();
}

void SpriteButton::SetEnabled(bool on) {
    // Fetches the components again, so this also works before `OnCreate` has run.
    Init();
    objEnabled = on;
    mCollider->SetEnabled(on);
    if (on) return;
    active = false;
    if (mAnimatior) mAnimatior->SetTrigger("Disabled");
}

void SpriteButton::OnUpdate() {
    if (!objEnabled || engine::Input::Touches().empty()) return;
    // Only the first touch counts; further fingers are ignored.
    const engine::Touch& touch = engine::Input::Touches().front();
    if (touch.phase == engine::TouchPhase::Began)
        Press(touch.position);
    else if (touch.Over())
        Release(touch.position);
}

void SpriteButton::Press(Vec2 pos) {
    if (active || !CheckTouch(pos)) return;
    active = true;
    touchStartPositon = pos;
    if (mAnimatior) mAnimatior->SetTrigger("Pressed");
}

void SpriteButton::Release(Vec2 pos) {
    constexpr float kMaxSlidePixels = 24;
    // Disarms before the tests, so a rejected release also ends the press and handlers run with
    // the button already idle.
    if (!std::exchange(active, false)) return;
    // A slide of 23 pixels still clicks; one of 24 does not, even if it ends on the button.
    if (!CheckTouch(pos) || engine::Distance(pos, touchStartPositon) >= kMaxSlidePixels) return;
    m_OnClick();
    clicked.Raise();
}

bool SpriteButton::CheckTouch(Vec2 pos) const {
    if (!EscHandlerMainMenu::RequiredStuffShown || IsPointerOverUIObject(pos)) return false;
    const Vec2 point = engine::Camera::Main()->ScreenToWorld(pos);
    // Another collider returned for this point takes the tap instead.
    return engine::Physics::OverlapPoint(point, collidLayerMask) == mCollider.Get();
}

bool SpriteButton::IsPointerOverUIObject(Vec2 pos) { return engine::UiObjectAt(pos) != nullptr; }

}  // namespace game
