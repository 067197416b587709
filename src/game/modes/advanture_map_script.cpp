/*
 * Runs the adventure map screen. Show raises the tutorial flag while the last guided level is not
 * won, refreshes the circles, the ship and the pig hunt entry, starts loading the battle scene,
 * and then schedules either the card of a newly unlocked pig or the tutorial pointer.
 * StartAdvanture is the gate through which a level starts, and it obeys the state that Show left
 * behind. Hide cancels whatever is still scheduled.
 */
#include "game/modes/advanture_map_script.h"

#include "engine/render/camera.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "game/harbor/strip_items.h"
#include "game/modes/advanture_lvl_circle.h"
#include "game/modes/hunt_tokens.h"
#include "game/modes/quick_fight_menu_script.h"
#include "game/rewards/drop_preview_menu.h"
#include "game/rewards/item_picture.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/scene_order_handler.h"
#include "game/shell/tutorial_blackout.h"

namespace game {
namespace {

using Registry = EscHandlerMainMenu;

/// Winning it ends the tutorial on this map and opens the pig hunt.
constexpr int kLastGuidedLevel = 2;
constexpr int kLevelThatPromisesMore = 15;
constexpr float kTutorialDelay = 0.5f;  // seconds
constexpr int kTutorialCutout = 600;
constexpr engine::Vec2 kTutorialHandOffset{50, 0};

// A negative value marks a level never won; 0 is a win of which no star was kept.
bool IsComplete(int level) { return LocalData::GetAdvantureTokens(level) >= 0; }

}  // namespace

ENGINE_COMPONENT(AdvantureMapScript);

void AdvantureMapScript::Describe(engine::Type<AdvantureMapScript>& type) {
    using Self = AdvantureMapScript;
    type.Extends<BaseUIMenu>();
    type.Field("advantureButtons", &Self::advantureButtons);
    type.Field("scroll", &Self::scroll);
    type.Field("scrollContent", &Self::scrollContent);
    type.Field("setNativeSize", &Self::setNativeSize);
    type.Field("ship", &Self::ship);
    type.Field("shipMarker", &Self::shipMarker);
    type.Field("newLvlSoon", &Self::newLvlSoon);
    type.Field("pigHuntBtn", &Self::pigHuntBtn);
    type.Field("pigHuntStreakStuff", &Self::pigHuntStreakStuff);
    type.Field("pigHuntLockedStuff", &Self::pigHuntLockedStuff);
    type.Field("quickfightStreakCounter", &Self::quickfightStreakCounter);
    type.Field("quickFightTokens", &Self::quickFightTokens);
    type.Field("tokenEmpty", &Self::tokenEmpty);
    type.Field("tokenFull", &Self::tokenFull);
    type.Method("StartAdvanture", &Self::StartAdvanture);
    type.Method("ShowAdvantureStartTutor", &Self::ShowAdvantureStartTutor);
    type.Method("ShowNewEnemyUnlock", &Self::ShowNewEnemyUnlock);
}

// The cached level is static and can outlive this screen, so it is dropped here and the next
// LastComplete reads the save again.
void AdvantureMapScript::Init() {
    BaseUIMenu::Init();
    AdvantureLvlCircle::lastCompleteAdvanture = AdvantureLvlCircle::kNotComputed;
}

void AdvantureMapScript::Show(bool goingBack) {
    // A second Show while the map is up would schedule the delayed calls twice.
    if (visible || Registry::InGetItemTutorial) return;
    // First, so that the top bar comes without its back button.
    if (!IsComplete(kLastGuidedLevel)) Registry::InStartQuickFightTutor = true;
    BaseUIMenu::Show(goingBack);
    // Must run before ShowCircles, which derives its scroll limits from the width set here. On the
    // way back both sizing and centring are skipped, so the chart stays where the player left it.
    if (!goingBack) FitChartToScreen();
    ShowCircles(!goingBack);
    ShowPigHuntEntry();
    newLvlSoon->SetActive(IsComplete(kLevelThatPromisesMore));
    SceneOrderHandler::instance->LoadLevelAsync(kGameplayScene, false);

    const bool inTutorial = Registry::InStartQuickFightTutor;
    // The guided level whose turn it is: a new save gives 0, level 0 won gives 1, and level 1 won
    // gives 2.
    selectTutorNum = IsComplete(1) ? 2 : IsComplete(0) ? 1 : 0;
    scroll->SetEnabled(!inTutorial);
    SetAnimatorBool("pighunt_btn_visible", !inTutorial);

    // The tutorial waits for the new pig's card, after which the map is shown again.
    pigUnlockShowPending = !LocalData::JustUnlockedPig->empty();
    // Only one of the two is scheduled, and the card has precedence. The names passed to Call are
    // those registered in Describe, so they must change together.
    if (pigUnlockShowPending)
        Call("ShowNewEnemyUnlock", visibilityChangeDuration / 2);
    else if (inTutorial)
        Call("ShowAdvantureStartTutor", kTutorialDelay);
}

void AdvantureMapScript::Hide() {
    BaseUIMenu::Hide();
    SetAnimatorBool("pighunt_btn_visible", false);
    // A quick player has left already: neither the paw nor the card may turn up on the next screen.
    CancelAll();
}

// Wide screens return early: 1920 by 1080 is 1.78, while 1024 by 768 is 1.33 and gets the larger
// chart and the fixed strip width. The values are set, not multiplied, so repeated calls do not
// add up.
void AdvantureMapScript::FitChartToScreen() {
    constexpr float kNarrowAspect = 1.5f, kNarrowScale = 1.2f, kNarrowStripWidth = 14500;
    const engine::Vec2 view = engine::Camera::Main()->View().Size();
    if (view.x / view.y >= kNarrowAspect) return;
    setNativeSize->SetLocalScale(kNarrowScale);
    scrollContent->Frame()->SetSize({kNarrowStripWidth, scrollContent->Frame()->Size().y});
}

void AdvantureMapScript::ShowCircles(bool centreNext) {
    for (const auto& circle : advantureButtons) circle->Reset();
    const int last = static_cast<int>(advantureButtons.size()) - 1;
    // The list is indexed by level number, so its order must follow the levels, and it must not be
    // empty. Once the last level is won, LastComplete() + 1 would point past the end, and min
    // holds it on the last circle.
    const AdvantureLvlCircle& next = *advantureButtons[std::min(AdvantureLvlCircle::LastComplete() + 1, last)];
    ship->Show(StripItem(ShipHullIdx()));
    shipMarker->SetPosition(next.mooring->Position());
    if (!centreNext) return;

    // The strip may move by half of its excess over the view: 14500 in a view of 1900 gives 6300
    // either way, so a circle at 7000 asks for -7000 and gets -6300. std::clamp needs a reach that
    // is not negative, so the strip must be at least as wide as the view.
    const float reach = (scrollContent->Frame()->Size().x - scroll->Owner().Frame()->Size().x) / 2;
    const float circleX = scrollContent->ToLocal(next.Owner().Position()).x;
    scrollContent->SetLocalPosition({std::clamp(-circleX, -reach, reach), scrollContent->LocalPosition().y});
    // Momentum left from an earlier swipe would otherwise carry the chart away from the circle
    // just centred.
    scroll->velocity = {};
}

// The lock follows LastComplete, not the tutorial flag. Tokens and streak are refreshed even while
// the entry is locked.
void AdvantureMapScript::ShowPigHuntEntry() {
    const bool unlocked = AdvantureLvlCircle::LastComplete() >= kLastGuidedLevel;
    pigHuntBtn->interactable = unlocked;
    pigHuntStreakStuff->SetActive(unlocked);
    pigHuntLockedStuff->SetActive(!unlocked);
    ShowHuntTokens(quickFightTokens, tokenFull, tokenEmpty);
    quickfightStreakCounter->SetText(std::to_string(LocalData::QuickFightStreak));
}

// Outside the tutorial the number is passed on unchecked; it is Reset that keeps locked levels
// out, by disabling their buttons.
void AdvantureMapScript::StartAdvanture(int num) {
    if (pigUnlockShowPending || (Registry::InStartQuickFightTutor && num != selectTutorNum)) return;
    MainMenu()->QuickFightMenu->ShowAdvanture(num);
}

void AdvantureMapScript::ShowAdvantureStartTutor() {
    // Read again because this runs after a delay, in which the tutorial may have ended.
    if (!Registry::InStartQuickFightTutor) return;
    escHandler->TutorBlackout->PointAt(advantureButtons[selectTutorNum]->startAdvantureButton->Owner(), kTutorialCutout,
                                       TutorialBlackout::kFromBelowRight, kTutorialHandOffset);
}

// The saved name is cleared only after the card has been filled from it. With it empty, the next
// Show does not present the same pig again and can go on to the tutorial; lowering the flag lets
// StartAdvanture through.
void AdvantureMapScript::ShowNewEnemyUnlock() {
    escHandler->dropMenu->AddCard(LocalData::JustUnlockedPig.Get());
    escHandler->dropMenu->ShowPigUnlock();
    LocalData::JustUnlockedPig = std::string();
    pigUnlockShowPending = false;
}

}  // namespace game
