/*
 * Shows one lootbox slot in the harbor and counts down the box that is opening in it. Reset ties
 * the chest to a slot and chooses between the unlock prompt and the running timer. Each tick
 * changes the box in the shared inventory and redraws both the chest and the info screen's labels.
 * At zero the box goes to the opening menu and the chest lets go of its slot. Entrances and
 * level-ups are played separately, driven by the lists and marks that other screens set.
 */
#include "game/rewards/lootbox_harbor_chest.h"

#include "engine/animation/animator.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "game/harbor/harbor_ui_script.h"
#include "game/online/backend_communication_handler.h"
#include "game/online/notification_handler.h"
#include "game/rewards/lootbox_info_menu.h"
#include "game/rewards/lootbox_view.h"
#include "game/rewards/open_lootbox_menu_script.h"
#include "game/shell/dialogs_menu.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/icon_tags.h"
#include "game/shell/pools_manager.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/shell/time_texts.h"
#include "game/shell/tutorial_blackout.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "game/world/return_particle_sys_to_pool.h"

namespace game {
namespace {

using engine::Localize;
using Registry = EscHandlerMainMenu;

constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour, kWeek = 7 * kDay;
constexpr float kPromptWidth = 440, kTimerWidth = 500;  // prompts keep clear of their neighbours
constexpr std::string_view kInfoScreenId = "lootbox_info";

void SetWidth(engine::Object& object, float width) { object.Frame()->SetSize({width, object.Frame()->Size().y}); }

std::string SpeedupByAdText(int seconds) {
    const std::string icon = IconTag(Icon::Advertisement);
    // When one advertisement covers all the time left, the text offers opening instead of a skip.
    if (seconds <= Constants::LootboxAdsSkipSeconds) return fmt::format("{} {}", Localize("open_now"), icon);
    return fmt::format("{} {}{} {}", Localize("skip"), Constants::LootboxAdsSkipSeconds / kMinute,
                       Localize("Time_minutes"), icon);
}

/// A box never opens on an unchecked clock, nor in the middle of something else.
bool MayOpenNow(const Registry& menus) {
    return BackendCommunicationHandler::instance->TimeSynced() && menus.MayOpenUnasked({"harbor", kInfoScreenId});
}

void StartTutorialIfDue() {
    // Does nothing once the tutorial runs or is complete, so its dialogs are not reset midway.
    if (Registry::InOpenLootboxTutorial || LocalData::OpenBoxTutorComplete) return;
    Registry::InOpenLootboxTutorial = true;
    DialogsMenu::ForgetComplete("before_open_box_tutor");
    DialogsMenu::ForgetComplete("before_speedup_box_tutor");
}

}  // namespace

ENGINE_COMPONENT(LootboxHarborChest);

void LootboxHarborChest::Describe(engine::Type<LootboxHarborChest>& type) {
    using Self = LootboxHarborChest;
    type.Field("timeText", &Self::timeText);
    type.Field("openPrice", &Self::openPrice);
    type.Field("startOpenTimeText", &Self::startOpenTimeText);
    type.Field("timersBgImage", &Self::timersBgImage);
    type.Field("mAnimator", &Self::mAnimator);
    type.Field("spriteBtn", &Self::spriteBtn);
    type.Field("lootboxView", &Self::lootboxView);
    type.Field("lootboxMenuInfoTimer", &Self::lootboxMenuInfoTimer);
    type.Field("lootboxMenuInfoSpeedupPrice", &Self::lootboxMenuInfoSpeedupPrice);
    type.Field("lootboxMenuInfoSpeedupAds", &Self::lootboxMenuInfoSpeedupAds);
    type.Method("OpenDetailsMenu", &Self::OpenDetailsMenu);
    type.Method("DecreaseLootboxTimer", &Self::DecreaseLootboxTimer);
    type.Method("SetInfoPanelVisible", &Self::SetInfoPanelVisible);
    type.Method("PlayPresentationSound", &Self::PlayPresentationSound);
}

// Gives the ruby price for the time left, drawn as straight lines between four fixed points. 45000
// seconds lie halfway between an hour and a day, so they cost the mean of those two prices,
// rounded.
int LootboxHarborChest::GetSpeedupPrice(int seconds) {
    struct Point {
        int seconds, rubies;
    };
    constexpr Point kCurve[] = {{kMinute, Constants::MinSpeedUpBoxOpenPrice},
                                {kHour, Constants::HourSpeedUpBoxOpenPrice},
                                {kDay, Constants::DaySpeedUpBoxOpenPrice},
                                {kWeek, Constants::WeekSpeedUpBoxOpenPrice}};
    // The last minute costs the minimum; without this the first line would run on below it.
    if (seconds <= kMinute) return kCurve[0].rubies;

    // Beyond a week the last stretch goes on.
    const int stretch = seconds <= kHour ? 0 : seconds <= kDay ? 1 : 2;
    const Point from = kCurve[stretch], to = kCurve[stretch + 1];
    const float slope = static_cast<float>(to.rubies - from.rubies) / static_cast<float>(to.seconds - from.seconds);
    return engine::RoundToInt(slope * static_cast<float>(seconds - from.seconds) + static_cast<float>(from.rubies));
}

// Gives the inventory's own entry, so changes made through it are changes to the stored box. Call
// it only while the chest holds a slot.
Lootbox& LootboxHarborChest::Box() const { return InventoryScript::lootboxesInventory.lootboxesList.at(lootboxIdx); }

void LootboxHarborChest::Reset(int idx) {
    lootboxIdx = idx;
    const Lootbox& box = Box();
    // While a level-up waits to be presented, the chest keeps the look of the level before;
    // ShowLvlUpSequence then reveals the new one.
    lootboxView->Show(box.imgIdx, idx == levelUpToPresent ? box.lvl - 1 : box.lvl);
    // Without a checked clock even a box that is opening shows the prompt, and its count stands
    // still.
    if (!BackendCommunicationHandler::instance->TimeSynced() || !box.IsOpening() || box.secLeftToOpen <= 0) {
        Cancel("DecreaseLootboxTimer");
        return ShowUnlockPrompt();
    }
    ShowTimeLeft();
    // A running count keeps its beat, or every redraw would gain or lose the box a second.
    if (!Pending("DecreaseLootboxTimer")) Repeat("DecreaseLootboxTimer", 1, 1);
}

void LootboxHarborChest::ClearBox() {
    lootboxIdx = kNoSlot;
    // The tick looks up its box before anything else, so it must not run once the slot is gone.
    Cancel("DecreaseLootboxTimer");
}

void LootboxHarborChest::OnFocus(bool focused) {
    // Stops the count while the game is in the background. Gaining focus does not restart it here;
    // the next Reset does.
    if (!focused) Cancel("DecreaseLootboxTimer");
}

void LootboxHarborChest::ShowUnlockPrompt() {
    SetWidth(*timersBgImage, kPromptWidth);
    startOpenTimeText->SetText(IconTag(Icon::Unlock) + Localize("unlock"));
    timeText->SetText("");
    openPrice->SetText("");
    mAnimator->SetBool("opening", false);
}

void LootboxHarborChest::ShowTimeLeft() {
    const int seconds = Box().secLeftToOpen;
    const std::string time = IconTag(Icon::Timer) + FormatTimeSpan(seconds);
    const std::string price = IconTag(Icon::Ruby) + std::to_string(GetSpeedupPrice(seconds));
    SetWidth(*timersBgImage, kTimerWidth);
    startOpenTimeText->SetText("");
    timeText->SetText(time);
    openPrice->SetText(price);
    mAnimator->SetBool("opening", true);

    // While the info screen plays its own decrease of the timer, that label is left to it.
    if (!LootboxInfoMenu::TimerDecreaseSequenceInProgress) lootboxMenuInfoTimer->SetText(time);
    lootboxMenuInfoSpeedupPrice->SetText(fmt::format("{} {}", Localize("open_now"), price));
    lootboxMenuInfoSpeedupAds->SetText(SpeedupByAdText(seconds));
}

// One tick of a second. It takes time from the stored box, unless a tutorial or an advertisement
// pauses the count.
void LootboxHarborChest::DecreaseLootboxTimer() {
    Lootbox& box = Box();
    if (box.IsEmpty()) return ClearBox();
    if (Registry::InOpenLootboxTutorial || NotificationHandler::PauseForAds) return;
    // The count holds at its last second until the box may open, and tries again on the next tick.
    // So a box does not reach zero while another screen is in the way.
    if (box.secLeftToOpen <= 1 && !MayOpenNow(*escHandler)) return;

    box.secLeftToOpen = std::max(0, box.secLeftToOpen - 1);
    // Drawn before the handover, which clears the slot that ShowTimeLeft reads.
    ShowTimeLeft();
    if (box.secLeftToOpen == 0) HandOverBox();
}

void LootboxHarborChest::HandOverBox() {
    Registry& menus = *escHandler;
    // The menu needs the box and its slot, so this comes before ClearBox forgets them.
    menus.TapOnOpenedLootboxMenu->SetLootbox(Box(), lootboxIdx, false, false);
    ClearBox();
    if (menus.GetCurrentVisibleScreenId() != kInfoScreenId) return menus.TapOnOpenedLootboxMenu->Show(false);
    // With the info screen open, the opening menu has to wait for it to close. The request is set
    // before Hide, so that it is there when the hiding takes effect.
    LootboxInfoMenu::ShowOpenLootboxAfterHide = true;
    menus.LootboxInfoMenu->Hide();
}

void LootboxHarborChest::SetVisiblility(bool shown) {
    constexpr float kEntranceSeconds = 2.4f;
    if (shown) StartTutorialIfDue();
    visibility = shown;
    spriteBtn->SetEnabled(shown);
    mAnimator->SetBool("visible", shown);
    // Drops the panel call of an entrance still playing; otherwise a chest hidden within those 2.4
    // seconds would get its panel back.
    Cancel("SetInfoPanelVisible");

    // Erasing both asks and answers: a count above zero means the box is new, and its removal
    // keeps the entrance from playing twice. The panel then waits until the entrance is over.
    if (shown && std::erase(HarborUIScript::newLootboxesIdxes, lootboxIdx) > 0) {
        mAnimator->SetBool("presenting", true);
        Call("SetInfoPanelVisible", kEntranceSeconds);
        return;
    }
    mAnimator->SetBool("panel_visible", shown);
    if (!shown) mAnimator->SetBool("presenting", false);
}

void LootboxHarborChest::SetInfoPanelVisible() { mAnimator->SetBool("panel_visible", true); }

void LootboxHarborChest::PlayPresentationSound() { Singletons::Get<SfxManager>()->PlayLootboxPresentationSound(); }

void LootboxHarborChest::OpenDetailsMenu() {
    // Taps are ignored on an empty chest, before the required screens have been shown, and during
    // tutorials that lead elsewhere.
    if (!Registry::RequiredStuffShown || lootboxIdx == kNoSlot) return;
    if (Registry::InSetupItemTutorial || Registry::InPensionTutorial || Registry::InHullFuseTutorial) return;
    // Before the info screen, which has pointers of its own.
    if (Registry::InOpenLootboxTutorial) escHandler->TutorBlackout->Hide();
    // Set before Show, so that the screen opens on this chest's box.
    escHandler->LootboxInfoMenu->lootboxIdx = lootboxIdx;
    escHandler->LootboxInfoMenu->Show(false);
}

// Plays the level-up of the box in this chest. Until it runs, Reset draws the box one level lower,
// so the change is seen here.
engine::Routine LootboxHarborChest::ShowLvlUpSequence() {
    constexpr float kAppearSeconds = 0.5f;
    // A hidden chest is given half a second to appear first.
    if (!visibility) co_await engine::RealSeconds(kAppearSeconds);
    // Cleared before the early exit below, so that a later Reset shows the true level even if
    // nothing is played.
    levelUpToPresent = kNoSlot;
    // The box may have left the slot during the wait.
    if (lootboxIdx == kNoSlot) co_return;

    Singletons::Get<SfxManager>()->PlayLootboxLvlUpSound();
    // The pool may have no effect to give, and the level-up then goes on without it.
    if (auto* effect = PoolsManager::Spawn<ReturnParticleSysToPool>("LootboxUpgrade1")) {
        effect->Owner().SetParent(&Owner(), engine::Keep::LocalPose);
        effect->InitEffect();
    }
    lootboxView->Show(Box());
    mAnimator->SetTrigger("upgraded");
}

}  // namespace game
