#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

class AdLootboxMeter;
class EscHandlerMainMenu;

/// The harbor's button for the advertisement lootbox. Its object stays active; the animator hides it.
class WatchAdsForLootboxFloatingBtn : public engine::Component {
public:
    static void Describe(engine::Type<WatchAdsForLootboxFloatingBtn>& type);

    /// Only with a slot free, and once the first tutorials are over.
    void Show();
    void Hide();
    void SetAdsCallbackReceiver();
    void ClearCallbackReceiver();

private:
    void OnCreate() override;
    void OnFocus(bool focused) override;
    engine::Clock CallClock() const override { return engine::Clock::Real; }

    void ShowAdsBtnClicked();
    void RestartTimer();
    void UpdateTimers();

    engine::Ref<AdLootboxMeter> meter;
    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<EscHandlerMainMenu> escHandler;

    bool visible = false;
};

}  // namespace game
