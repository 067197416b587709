/*
 * Runs a spin of the fortune wheel from the tap to the prize. A spin is drawn and paid first, then
 * the wheel turns to the chosen sector, and when it stops a delayed call shows what was paid. The
 * free spin and the one for an advertisement reach these steps by different ways, and `prize`
 * carries the result between them. The busy flag in CustomizationHandler is raised while the wheel
 * turns and refuses further taps.
 */
#include "game/rewards/fortune_wheel_menu.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/text/label.h"
#include "game/harbor/customization_handler.h"
#include "game/harbor/harbor_ui_script.h"
#include "game/online/analytics_events_handler.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/rewards/earned_lootbox.h"
#include "game/rewards/item_roll.h"
#include "game/rewards/missions_controller_script.h"
#include "game/rewards/open_lootbox_menu_script.h"
#include "game/rewards/prize_wheel.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"

namespace game {
namespace {

bool HasEmptySlot() { return InventoryScript::lootboxesInventory.GetEmptySlotIdx() >= 0; }

}  // namespace

ENGINE_COMPONENT(FortuneWheelMenu);

void FortuneWheelMenu::Describe(engine::Type<FortuneWheelMenu>& type) {
    using Self = FortuneWheelMenu;
    type.Extends<BaseUIMenu>();
    type.Field("wheel", &Self::wheel);
    type.Field("adBoxSector", &Self::adBoxSector);
    type.Field("regularBoxSector", &Self::regularBoxSector);
    type.Field("gadgetSector", &Self::gadgetSector);
    type.Field("spinBtnContentAnimator", &Self::spinBtnContentAnimator);
    type.Field("rotationClickSound", &Self::rotationClickSound);
    type.Field("spinBtnText", &Self::spinBtnText);
    type.Method("ShowAdBtnPressed", &Self::ShowAdBtnPressed);
    type.Method("Spin", &Self::Spin);
    type.Method("PlayRotationSoundWithDelay", &Self::PlayRotationSoundWithDelay);
    type.Method("ShowPrize", &Self::ShowPrize);
}

void FortuneWheelMenu::Init() {
    BaseUIMenu::Init();
    // The wheel reports its stop here, which leads on to the prize.
    wheel->stopped.Subscribe(*this, [this](int index) { OnFinishSpinning(index); });
}

void FortuneWheelMenu::Show(bool goingBack) {
    // These two calls stand before the visibility check, so they also run when the menu is shown
    // again while visible.
    MainMenu()->HarborUi->SetGetItemTutorCompleteIfActive();
    adOffer.Listen();
    if (visible) return;
    BaseUIMenu::Show(goingBack);
    RebuildWheel();
    UpdateSpinButton();
}

void FortuneWheelMenu::Hide() {
    if (!visible) return;
    BaseUIMenu::Hide();
    adOffer.StopListening();
}

// Box sectors are offered only while a slot is free, and gadgets only from the league that drops
// them. The wheel is rebuilt after the sectors are switched, so that it works with the current
// set.
void FortuneWheelMenu::RebuildWheel() {
    adBoxSector->SetActive(HasEmptySlot());
    regularBoxSector->SetActive(HasEmptySlot());
    gadgetSector->SetActive(GadgetsDrop());
    wheel->Rebuild();
}

void FortuneWheelMenu::UpdateSpinButton() {
    const bool free = LocalData::FortuneWheelFreeSpin;
    // A free spin needs no advertisement, so the button is ready even when none is loaded.
    AdOffer::ShowReadiness(*spinBtnContentAnimator, free || AdOffer::Ready());
    spinBtnText->SetKey(free ? "FortuneWheel_FreeSpin" : "FortuneWheel_Spin");
}

void FortuneWheelMenu::ShowAdBtnPressed() {
    constexpr float kBreather = 0.5f;  // seconds
    if (!visible || CustomizationHandler::inFuseProcess) return;
    if (!LocalData::FortuneWheelFreeSpin) {
        // The offer's callbacks continue from here: PaySpin pays, and RealAdsCloseHandler turns
        // the wheel or just refreshes the button.
        adOffer.Watch(AdPlacement::kWheelSpin);
        return;
    }
    // Raised before the pause, so that a second tap within that half second is refused. Nothing is
    // paid until Spin runs.
    SetSpinning(true);
    Call("Spin", kBreather);
}

// Turn pays nothing: the offer's first callback, PaySpin, has to have chosen the sector by now. An
// advertisement that was not finished leaves the wheel still.
void FortuneWheelMenu::RealAdsCloseHandler(bool finished) { finished ? Turn() : UpdateSpinButton(); }

void FortuneWheelMenu::Spin() {
    PaySpin();
    Turn();
}

void FortuneWheelMenu::PaySpin() {
    // The spin is used up and its prize paid in one frame, so that a game that ends at any moment keeps either the
    // spin or its prize: the free one when it begins to turn, one for an advertisement when the advertisement is
    // reported watched. The prize is shown only once the wheel has stopped on it.
    const auto& sectors = wheel->Sectors();
    const auto adBox = std::ranges::find(sectors, adBoxSector);
    // A player's first spin lands on the advertisement box. The flag is raised before the sector
    // is looked for, so a first spin without that sector is random and still counts as the first.
    const bool forced = LocalData::FirstSpinDone.RaiseOnce() && adBox != sectors.end();
    const int index = forced ? static_cast<int>(adBox - sectors.begin()) : wheel->RandomSector();
    LocalData::FortuneWheelFreeSpin = false;
    Pay(sectors.at(index)->name);
    // Set after Pay, which starts by clearing the whole prize; set earlier, the sector would be
    // lost and the wheel would turn to sector 0.
    prize.sector = index;
}

void FortuneWheelMenu::Turn() {
    constexpr float kUntilTicking = 0.3f;  // seconds
    // A free spin has the flag already; for one after an advertisement it is raised here.
    SetSpinning(true);
    wheel->SpinTo(prize.sector);
    UpdateSpinButton();
    Singletons::Get<SfxManager>()->PlayFortuneWheelStart();
    Call("PlayRotationSoundWithDelay", kUntilTicking);
}

void FortuneWheelMenu::SetSpinning(bool spinning) {
    CustomizationHandler::inFuseProcess = spinning;
    SetAnimatorBool("spinning", spinning);
}

void FortuneWheelMenu::PlayRotationSoundWithDelay() {
    constexpr float kStartPitch = 1.3f, kSilentSeconds = 0.5f;
    rotationClickSound->SetPitch(kStartPitch);
    rotationClickSound->Play();
    // The pitch falls evenly with the progress, from 1.3 at the start through 0.65 halfway towards
    // 0.
    const auto slowDown = [this](float t) { rotationClickSound->SetPitch(kStartPitch * (1 - t)); };
    // The ticking starts 0.3 seconds into the turn and slows for the spin's length less 0.5, so
    // the pitch reaches its end 0.2 seconds before the spin's time is over.
    engine::TweenProgress(*this, wheel->spinSeconds - kSilentSeconds, slowDown).RealTime();
}

// The index serves only the blinking, as the prize was settled before the turn.
void FortuneWheelMenu::OnFinishSpinning(int index) {
    constexpr float kBlinkSeconds = 0.4f;
    Singletons::Get<SfxManager>()->PlayFortuneWheelStop();
    rotationClickSound->Stop();
    wheel->Blink(index);
    Call("ShowPrize", kBlinkSeconds);
}

// The sector's object name selects the payment, so renaming a sector in the scene changes what it
// pays. A name that is not listed here pays a regular lootbox.
void FortuneWheelMenu::Pay(const std::string& sector) {
    constexpr float kBigCoinsMult = 3;
    // Clears the last spin's result, as ShowPrize tells the kinds of prize apart by which fields
    // are set.
    prize = {};
    if (sector == "MinimumCoins") return PayCurrency(ShareOfHuntCoins(1), 0);
    if (sector == "Coins") return PayCurrency(ShareOfHuntCoins(kBigCoinsMult), 0);
    if (sector == "Ruby") return PayCurrency(0, Constants::FortuneWheelRubyReward);
    if (sector == "Cat") return PayItem(ItemKind::Cat);
    if (sector == "Hull") return PayItem(ItemKind::Hull);
    if (sector == "Gadget") return PayItem(ItemKind::Gadget);
    if (sector != "AdsContainer") return PayLootbox(MakeRegularLootbox());
    MissionsControllerScript::IncrementMissionProgressIfActive("Mission_AdsLootbox_Open", 1);
    PayLootbox(MakeAdsLootbox());
}

void FortuneWheelMenu::PayCurrency(int coins, int rubies) {
    LocalData::Coins += coins;
    LocalData::Rubies += rubies;
    prize.coins = coins;
    prize.rubies = rubies;
}

void FortuneWheelMenu::PayItem(ItemKind kind) {
    const InventoryItem item = RollItem(kind, RollTier(LocalData::AvatarLvl), false);
    InventoryScript::AddToInventory(item);
    prize.item = item;
}

void FortuneWheelMenu::PayLootbox(const Lootbox& box) {
    AnalyticsEventsHandler::SendFirstAdBoxReceived();
    // With no slot free the box has already been handed to the opening menu, and ShowPrize has
    // only to show that menu.
    prize.box = KeepLootbox(box, *MainMenu()) ? Prize::Box::InSlot : Prize::Box::OpenedNow;
}

void FortuneWheelMenu::ShowPrize() {
    // The flag is lowered before another screen is shown.
    SetSpinning(false);
    // A stowed box has no reward screen; going back leads to the harbor, which presents it.
    if (prize.box == Prize::Box::InSlot) return escHandler->BackByStack();
    if (prize.box == Prize::Box::OpenedNow) return MainMenu()->TapOnOpenedLootboxMenu->Show(false);
    if (prize.item)
        escHandler->dropMenu->AddCard(*prize.item);
    else
        escHandler->dropMenu->SetCurrencyDrop(prize.coins, prize.rubies, 0, 0, false);
    escHandler->dropMenu->Show(false);
}

}  // namespace game
