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

    /// For the harbor, as it shows and hides its floating buttons. While shown it appears only with a slot free and
    /// once the first tutorials are over, and it asks that again each second and after each time check.
    void Show();
    void Hide();
    void SetAdsCallbackReceiver();
    void ClearCallbackReceiver();

private:
    void OnCreate() override;
    void OnFocus(bool focused) override;
    engine::Clock CallClock() const override { return engine::Clock::Real; }

    /// Appears or disappears as the slots and tutorials allow; false when it is hidden.
    bool Judge();
    void Conceal();
    void ShowAdsBtnClicked();
    void OnTimeSynced();
    void RestartTimer();
    void UpdateTimers();

    engine::Ref<AdLootboxMeter> meter;
    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<EscHandlerMainMenu> escHandler;

    bool visible = false;
    /// The harbor has asked for it.
    bool wanted = false;
};

}  // namespace game
