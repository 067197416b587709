#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class EscHandler;

/// The bar along the top: name, money, strength, the back and shop buttons, and the settings. The scene's registry
/// decides which of them show.
class UiTopPanel : public engine::Component {
public:
    static void Describe(engine::Type<UiTopPanel>& type);

    void SetVisibility(bool shown);
    void SetBackButtonVisibility(bool shown);
    void SetAddCurrencyBtnVisibility(bool shown);
    void SetCurrencyVisibility(bool shown);
    void SetStrengthVisibility(bool shown);
    void SetSettingsBtnVisibility(bool shown);
    void HidePensionIndicatorForTutor();
    /// The indicator is back with the next `SetAddCurrencyBtnVisibility`.
    void CanShowPensionIndicator() { pensionIndicatorHidenForTutor = false; }

    /// Shows everything anew from the saved state.
    void RefreshAll();
    void SetCurrentAvatarLvl(int lvl);
    void UpdateNick();
    /// Shows the saved coins and rubies, at once unless `delay` (seconds) is positive.
    void RefreshCurrency(float delay = -1);
    /// Adds to what is shown, to count up while a reward flies in.
    void RefreshCurrency(int coins, int rubies);
    void RefreshStrengthLabel();

    /// Where coins fly to, in the world.
    engine::Vec2 GetCoinsCounterPos() const;
    bool IsSettingsOpened() const { return settingsOpened; }

    void ToggleSettings();
    void ToggleMusicSfxMode();
    void ToggleNotifications();
    void ToggleVibration();
    /// From anywhere but the settings it only gives the consent.
    void ToggleGdpr(bool fromSettings);

    engine::Ref<engine::Button> backBtn, addCurrencyBtn;
    /// Opens the shop too, so it closes with the shop button.
    engine::Ref<engine::Button> pensionBtn;

private:
    void OnCreate() override { RefreshAll(); }
    engine::Clock CallClock() const override { return engine::Clock::Real; }

    void RefreshCurrencyAfterDelay() { RefreshCurrency(); }
    void ShowCurrency();
    void ShowToggles();
    void ShowHarborPromoButtons();
    void SetSettingsOpened(bool opened);

    engine::Ref<engine::Label> currencyLabel, nicknameLabel, lvlLabel, strengthLabel;
    engine::Ref<engine::Object> coinIconMarkerRect;
    engine::Ref<engine::Image> musicSfxBtnImage, notificationBtnImage, vibroBtnImage, gdprBtnImage;
    std::vector<engine::Picture> musicSfxModeSprites;                             // by sound mode
    std::vector<engine::Picture> notificationSprites, vibroSprites, gdprSprites;  // on, off
    engine::Ref<EscHandler> escHandler;
    engine::Ref<engine::Animator> mAnimator;
    bool gameplay = false;

    bool settingsOpened = false;
    bool pensionIndicatorHidenForTutor = false;
    int lastUpdateCoins = 0, lastUpdateRubies = 0;
};

}  // namespace game
