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
    type.Method("GrantReward", &Self::GrantReward);
}

void FortuneWheelMenu::Init() {
    BaseUIMenu::Init();
    wheel->stopped.Subscribe(*this, [this](int index) { OnFinishSpinning(index); });
}

void FortuneWheelMenu::Show(bool goingBack) {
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

void FortuneWheelMenu::RebuildWheel() {
    adBoxSector->SetActive(HasEmptySlot());
    regularBoxSector->SetActive(HasEmptySlot());
    gadgetSector->SetActive(GadgetsDrop());
    wheel->Rebuild();
}

void FortuneWheelMenu::UpdateSpinButton() {
    const bool free = LocalData::FortuneWheelFreeSpin;
    AdOffer::ShowReadiness(*spinBtnContentAnimator, free || AdOffer::Ready());
    spinBtnText->SetKey(free ? "FortuneWheel_FreeSpin" : "FortuneWheel_Spin");
}

void FortuneWheelMenu::ShowAdBtnPressed() {
    constexpr float kBreather = 0.5f;  // seconds
    if (!visible || CustomizationHandler::inFuseProcess) return;
    if (!LocalData::FortuneWheelFreeSpin) {
        adOffer.Watch(AdPlacement::kWheelSpin);
        return;
    }
    LocalData::FortuneWheelFreeSpin = false;
    SetSpinning(true);
    Call("Spin", kBreather);
}

void FortuneWheelMenu::RealAdsCloseHandler(bool finished) { finished ? Spin() : UpdateSpinButton(); }

void FortuneWheelMenu::Spin() {
    constexpr float kUntilTicking = 0.3f;  // seconds
    SetSpinning(true);
    UpdateSpinButton();

    const auto& sectors = wheel->Sectors();
    const auto adBox = std::ranges::find(sectors, adBoxSector);
    if (LocalData::FirstSpinDone.RaiseOnce() && adBox != sectors.end())
        wheel->SpinTo(static_cast<int>(adBox - sectors.begin()));
    else
        wheel->Spin();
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
    const auto slowDown = [this](float t) { rotationClickSound->SetPitch(kStartPitch * (1 - t)); };
    engine::TweenProgress(*this, wheel->spinSeconds - kSilentSeconds, slowDown).RealTime();
}

void FortuneWheelMenu::OnFinishSpinning(int index) {
    constexpr float kBlinkSeconds = 0.4f;
    Singletons::Get<SfxManager>()->PlayFortuneWheelStop();
    rotationClickSound->Stop();
    wheel->Blink(index);
    prize = wheel->Sectors().at(index)->name;
    Call("GrantReward", kBlinkSeconds);
}

void FortuneWheelMenu::GrantReward() {
    constexpr float kBigCoinsMult = 3;
    SetSpinning(false);
    if (prize == "MinimumCoins") return GrantCurrency(ShareOfHuntCoins(1), 0);
    if (prize == "Coins") return GrantCurrency(ShareOfHuntCoins(kBigCoinsMult), 0);
    if (prize == "Ruby") return GrantCurrency(0, Constants::FortuneWheelRubyReward);
    if (prize == "Cat") return GrantItem(ItemKind::Cat);
    if (prize == "Hull") return GrantItem(ItemKind::Hull);
    if (prize == "Gadget") return GrantItem(ItemKind::Gadget);
    if (prize != "AdsContainer") return GrantLootbox(MakeRegularLootbox());
    MissionsControllerScript::IncrementMissionProgressIfActive("Mission_AdsLootbox_Open", 1);
    GrantLootbox(MakeAdsLootbox());
}

void FortuneWheelMenu::GrantCurrency(int coins, int rubies) {
    LocalData::Coins += coins;
    LocalData::Rubies += rubies;
    escHandler->dropMenu->SetCurrencyDrop(coins, rubies, 0, 0, false);
    escHandler->dropMenu->Show(false);
}

void FortuneWheelMenu::GrantItem(ItemKind kind) {
    const InventoryItem item = RollItem(kind, RollTier(LocalData::AvatarLvl), false);
    InventoryScript::AddToInventory(item);
    escHandler->dropMenu->AddCard(item);
    escHandler->dropMenu->Show(false);
}

void FortuneWheelMenu::GrantLootbox(const Lootbox& box) {
    AnalyticsEventsHandler::SendFirstAdBoxReceived();
    if (DeliverLootbox(box, *MainMenu())) escHandler->BackByStack();
}

}  // namespace game
