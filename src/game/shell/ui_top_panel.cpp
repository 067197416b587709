/*
 * Runs the top bar: currency, name, level and strength labels, the back and shop buttons, and the
 * settings toggles. Visibility goes through animator flags, while labels and icons are refreshed
 * from `LocalData`. The currency label shows the panel's own running counts, which can differ from
 * the stored ones until a full refresh. The same class serves battle and harbor; `gameplay`
 * decides whether the level is shown and whether the harbor's offers are touched.
 */
#include "game/shell/ui_top_panel.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/geometry.h"
#include "engine/ui/image.h"
#include "game/harbor/customization_handler.h"
#include "game/harbor/harbor_ui_script.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/icon_tags.h"
#include "game/shell/music_controller_script.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/ship_texts.h"
#include "game/shell/singletons.h"
#include "game/shop/pension.h"
#include "game/state/local_data.h"
#include "platform/ads/advertisements.h"
#include "platform/store/key_value_store.h"

namespace game {
namespace {

// A panel may lack an image, which is then skipped, but an image needs at least one picture. An
// index beyond the list shows the last one: with two pictures, index 2 shows the second.
void ShowIcon(engine::Image* image, const std::vector<engine::Picture>& icons, int index) {
    if (image) image->picture = icons.at(std::min<size_t>(index, icons.size() - 1));
}

// The cast throws `std::bad_cast` for any other kind of handler, so callers must be in the harbor.
engine::Ref<HarborUIScript> HarborOf(const EscHandler& registry) {
    return dynamic_cast<const EscHandlerMainMenu&>(registry).HarborUi;
}

}  // namespace

ENGINE_COMPONENT(UiTopPanel);

void UiTopPanel::Describe(engine::Type<UiTopPanel>& type) {
    type.Field("currencyLabel", &UiTopPanel::currencyLabel);
    type.Field("nicknameLabel", &UiTopPanel::nicknameLabel);
    type.Field("lvlLabel", &UiTopPanel::lvlLabel);
    type.Field("strengthLabel", &UiTopPanel::strengthLabel);
    type.Field("backBtn", &UiTopPanel::backBtn);
    type.Field("addCurrencyBtn", &UiTopPanel::addCurrencyBtn);
    type.Field("pensionBtn", &UiTopPanel::pensionBtn);
    type.Field("coinIconMarkerRect", &UiTopPanel::coinIconMarkerRect);
    type.Field("gameplay", &UiTopPanel::gameplay);
    type.Field("musicSfxBtnImage", &UiTopPanel::musicSfxBtnImage);
    type.Field("musicSfxModeSprites", &UiTopPanel::musicSfxModeSprites);
    type.Field("notificationBtnImage", &UiTopPanel::notificationBtnImage);
    type.Field("notificationSprites", &UiTopPanel::notificationSprites);
    type.Field("vibroBtnImage", &UiTopPanel::vibroBtnImage);
    type.Field("vibroSprites", &UiTopPanel::vibroSprites);
    type.Field("gdprBtnImage", &UiTopPanel::gdprBtnImage);
    type.Field("gdprSprites", &UiTopPanel::gdprSprites);
    type.Field("escHandler", &UiTopPanel::escHandler);
    type.Field("mAnimator", &UiTopPanel::mAnimator);
    type.Method("ToggleSettings", &UiTopPanel::ToggleSettings);
    type.Method("ToggleMusicSfxMode", &UiTopPanel::ToggleMusicSfxMode);
    type.Method("ToggleNotifications", &UiTopPanel::ToggleNotifications);
    type.Method("ToggleVibration", &UiTopPanel::ToggleVibration);
    type.Method("ToggleGdpr", &UiTopPanel::ToggleGdpr);
    // This method and the next are called by name with a delay, so these strings must match the
    // ones given to `Call` and `Cancel`.
    type.Method("RefreshCurrencyAfterDelay", &UiTopPanel::RefreshCurrencyAfterDelay);
    type.Method("ShowHarborPromoButtons", &UiTopPanel::ShowHarborPromoButtons);
}

void UiTopPanel::SetVisibility(bool shown) {
    mAnimator->SetBool("visible", shown);
    // The settings button goes with the bar, and its toggles with it: a battle's next pause opens them closed.
    if (!shown) SetSettingsOpened(false);
}

void UiTopPanel::SetBackButtonVisibility(bool shown) {
    // Stops taps at once, while the animation may still be running.
    backBtn->interactable = shown;
    mAnimator->SetBool("backBtnVisible", shown);
}

void UiTopPanel::SetAddCurrencyBtnVisibility(bool shown) {
    addCurrencyBtn->interactable = shown;
    // Both shrink away over a moment, in which neither may still open the shop.
    if (pensionBtn) pensionBtn->interactable = shown;
    mAnimator->SetBool("addCurrencyBtnVisible", shown);
    // No timer counts as one second left, so the indicator stays off. A timer at zero or below
    // turns it on, as does the pension tutorial.
    const bool pensionWaits = PensionSecondsLeft().value_or(1) <= 0 || EscHandlerMainMenu::InPensionTutorial;
    mAnimator->SetBool("pension_indicator_visible", shown && pensionWaits && !pensionIndicatorHidenForTutor);
}

void UiTopPanel::SetCurrencyVisibility(bool shown) { mAnimator->SetBool("currency_visible", shown); }

void UiTopPanel::SetStrengthVisibility(bool shown) { mAnimator->SetBool("strength_visible", shown); }

void UiTopPanel::SetSettingsBtnVisibility(bool shown) {
    mAnimator->SetBool("SettingsBtnsVisible", shown);
    if (!shown) SetSettingsOpened(false);
}

void UiTopPanel::HidePensionIndicatorForTutor() {
    // Remembered, because the next `SetAddCurrencyBtnVisibility(true)` would otherwise bring the
    // indicator back.
    pensionIndicatorHidenForTutor = true;
    mAnimator->SetBool("pension_indicator_visible", false);
}

void UiTopPanel::RefreshAll() {
    if (gameplay) SetCurrentAvatarLvl(LocalData::AvatarLvl);
    UpdateNick();
    RefreshCurrency();
    RefreshStrengthLabel();
    ShowToggles();
}

void UiTopPanel::SetCurrentAvatarLvl(int lvl) {
    constexpr int kHighestShown = 15;
    // Level 15 and anything above it read "15".
    lvlLabel->SetText(std::to_string(std::min(lvl, kHighestShown)));
}

void UiTopPanel::UpdateNick() {
    if (LocalData::Nickname->empty())
        nicknameLabel->SetKey("you");
    else
        nicknameLabel->SetText(NicknameText(LocalData::Nickname.Get(), LocalData::Prestige));
}

void UiTopPanel::RefreshCurrency(float delay) {
    // Nothing changes until the delay is over; zero or a negative delay refreshes at once.
    if (delay > 0) return Call("RefreshCurrencyAfterDelay", delay);
    lastUpdateCoins = LocalData::Coins;
    lastUpdateRubies = LocalData::Rubies;
    ShowCurrency();
}

// Adds to the counts on screen without reading or changing the stored balance. With 100 coins
// shown, `RefreshCurrency(5, 0)` shows 105, and the next full refresh replaces that with the
// stored amount.
void UiTopPanel::RefreshCurrency(int coins, int rubies) {
    lastUpdateCoins += coins;
    lastUpdateRubies += rubies;
    ShowCurrency();
}

void UiTopPanel::ShowCurrency() {
    currencyLabel->SetText(fmt::format("<size=110%>{}</size>{} <size=110%>{}</size>{}", IconTag(Icon::Coin),
                                       lastUpdateCoins, IconTag(Icon::Ruby), lastUpdateRubies));
}

void UiTopPanel::RefreshStrengthLabel() {
    if (!strengthLabel) return;
    auto& ship = LocalData::PlayerShipSetup;
    // A setup that was stored without a strength gets it worked out here before it is shown. If
    // nothing is stored under the key, the strength stays 0.
    if (ship->Strenth == 0 && platform::KeyValueStore::Get().Has(ship.Key()))
        ship.Edit([](ShipSetupData& setup) { setup.Strenth = setup.CalculateStrength(); });
    strengthLabel->SetText(IconTag(Icon::Strength) + StrengthText(static_cast<float>(ship->Strenth)));
}

engine::Vec2 UiTopPanel::GetCoinsCounterPos() const {
    return engine::Camera::Main()->ScreenToWorld(engine::LocalToScreen(*coinIconMarkerRect));
}

void UiTopPanel::ToggleSettings() {
    // Blocks closing as well as opening while a tutorial or a fuse is in progress.
    if (EscHandlerMainMenu::TutorialBlocksSettings() || CustomizationHandler::inFuseProcess) return;
    SetSettingsOpened(!settingsOpened);
}

void UiTopPanel::SetSettingsOpened(bool opened) {
    constexpr float kTogglesSlideSeconds = 0.7f;
    // Hiding the bar or the button also closes the toggles, often when they are closed already.
    // Without this return, each such call would schedule the harbor's offers again.
    if (opened == settingsOpened) return;
    settingsOpened = opened;
    mAnimator->SetBool("settings_open", opened);
    if (gameplay) return;

    // The toggles slide out over the harbor's offers, which come back however they close: by their button, or as a
    // menu over the harbor hides the button.
    Cancel("ShowHarborPromoButtons");
    // Any pending return of the offers was cancelled first, so reopening within 0.7 seconds does
    // not bring them back over the open toggles.
    if (opened)
        HarborOf(*escHandler)->HideStarterPackAndAdBoxButtons();
    else
        Call("ShowHarborPromoButtons", kTogglesSlideSeconds);
}

void UiTopPanel::ShowHarborPromoButtons() {
    HarborOf(*escHandler)->ShowStarterPackBtnIfAvailible();
    HarborOf(*escHandler)->ShowFloatingButtons();
}

void UiTopPanel::ToggleMusicSfxMode() {
    // Steps to the next mode and wraps from the last back to 0. The new mode is stored before the
    // music and the sound effects are told to adapt.
    LocalData::SfxMusicMode = (LocalData::SfxMusicMode + 1) % SoundMode::kCount;
    ShowToggles();
    // There may be no music controller yet, whereas `Get` never returns null.
    if (const auto& music = MusicControllerScript::instance) music->MuteMusicIfDisabled();
    Singletons::Get<SfxManager>()->HandelAudioSettings();
}

void UiTopPanel::ToggleNotifications() {
    LocalData::IsNotificationsEnabled = !LocalData::IsNotificationsEnabled;
    ShowToggles();
}

void UiTopPanel::ToggleVibration() {
    LocalData::IsVibroEnabled = !LocalData::IsVibroEnabled;
    ShowToggles();
}

void UiTopPanel::ToggleGdpr(bool fromSettings) {
    // From the settings this flips the consent; from elsewhere it always sets it to true. With
    // consent already given, `ToggleGdpr(false)` leaves it given.
    LocalData::GdprConsent = !fromSettings || !LocalData::GdprConsent;
    ShowToggles();
    platform::Advertisements::Get().SetConsent(LocalData::GdprConsent);
}

void UiTopPanel::ShowToggles() {
    ShowIcon(musicSfxBtnImage, musicSfxModeSprites, LocalData::SfxMusicMode);
    // The negation picks the picture: enabled gives index 0, disabled index 1. So the "on" picture
    // must come first in these lists, as in the two below.
    ShowIcon(notificationBtnImage, notificationSprites, !LocalData::IsNotificationsEnabled);
    ShowIcon(vibroBtnImage, vibroSprites, !LocalData::IsVibroEnabled);
    ShowIcon(gdprBtnImage, gdprSprites, !LocalData::GdprConsent);
}

}  // namespace game
