/*
 * Covers the screen while one scene gives way to the next. Show raises the curtain, and its
 * routine waits for full cover before it lets the waiting scene activate. In the new scene another
 * curtain starts out visible and schedules its own Hide, except in the initial scene, where it
 * reports to SceneOrderHandler and picks the language.
 */
#include "game/shell/loading_transition.h"

#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "game/modes/map_scene_manager.h"
#include "game/shell/esc_handler_main_menu.h"
#include "game/shell/scene_order_handler.h"
#include "game/state/local_data.h"
#include "platform/device/device.h"

namespace game {
namespace {

void FollowSystemLanguage() {
    constexpr std::string_view kTranslated[] = {"ru", "de", "fr", "it", "pt", "es", "zh-CHT", "zh-CHS", "ko", "ja"};
    std::string language = platform::Device::Get().SystemLanguage();
    // Ukrainian and Belarusian systems get the Russian texts. A language outside the list, such as
    // "en", leaves the current setting alone.
    if (language == "uk" || language == "be") language = "ru";
    if (std::ranges::find(kTranslated, language) != std::end(kTranslated)) engine::Localization::SetLanguage(language);
}

}  // namespace

ENGINE_COMPONENT(LoadingTransition);

void LoadingTransition::Describe(engine::Type<LoadingTransition>& type) {
    type.Extends<BaseUIMenu>();
    type.Field("gameplay", &LoadingTransition::gameplay);
    type.Field("initScene", &LoadingTransition::initScene);
    type.Field("objToDisableAfterFullShow", &LoadingTransition::objToDisableAfterFullShow);
    type.Field("tipText", &LoadingTransition::tipText);
    type.Field("tipsCount", &LoadingTransition::tipsCount);
    type.Method("OnHideComplete", &LoadingTransition::OnHideComplete);
}

void LoadingTransition::OnCreate() {
    constexpr float kHideDelay = 0.1f;  // seconds
    Init();
    // The curtain is already up when the scene starts. Without this, Hide would return at its
    // first line.
    visible = true;
    if (initScene) return;
    Call("Hide", kHideDelay);
    // Comes halfway through the change, so the next screens start while the curtain is still
    // lifting. With a duration of 1 s, Hide runs at 0.1 s and this at 0.6 s.
    Call("OnHideComplete", kHideDelay + visibilityChangeDuration / 2);
}

void LoadingTransition::OnStart() {
    if (initScene) {
        SceneOrderHandler::instance->SceneLoaded(kInitScene, *this);
        FollowSystemLanguage();
    }
    UpdateTip(false);
}

void LoadingTransition::Show(bool) {
    if (visible) return;
    visible = true;
    Owner().SetActive(true);
    SetAnimatorBool("visible2", true);
    SetAnimatorBool("progress_visible", true);
    UpdateTip(true);
    Start(AllowSceneChangeAfterFullShow());
}

engine::Routine LoadingTransition::AllowSceneChangeAfterFullShow() {
    // Real time, because game time may stand still, as InputNicknameMenu leaves it.
    co_await engine::RealSeconds(visibilityChangeDuration);
    // Waits for full cover so that the player does not see these objects vanish.
    for (engine::Object* covered : objToDisableAfterFullShow) covered->SetActive(false);
    co_await engine::NextFrame();
    SceneOrderHandler::instance->AllowSceneActivation();
}

void LoadingTransition::Hide() {
    if (!visible) return;
    BaseUIMenu::Hide();
    SetAnimatorBool("progress_visible", false);
}

void LoadingTransition::OnHideComplete() {
    // MapSceneMngr belongs to the main-menu registry, so a battle's curtain must not reach for it.
    if (!gameplay) MainMenu()->MapSceneMngr->ShowStuffAfterGameplay();
}

void LoadingTransition::UpdateTip(bool getNewTip) {
    if (getNewTip || currentTipIdx < 0) {
        // The clamp absorbs a saved index out of range. With 20 tips, a saved 0 shows tip 1 and
        // stores 2; a saved 20 shows tip 20 and stores 20 % 20 + 1 = 1. It needs tipsCount to be
        // at least 1.
        currentTipIdx = std::clamp<int>(LocalData::LoadingTipIdx, 1, tipsCount);
        LocalData::LoadingTipIdx = currentTipIdx % tipsCount + 1;
    }
    tipText->SetKey(fmt::format("Loading_Tip_{}", currentTipIdx));
}

}  // namespace game
