/*
 * Carries one rewarded showing at a time from `Watch` to its outcome, with the static `watching`
 * marking the offer that owns it. A report pays through `earned` at once and starts `Settle`,
 * which waits for focus and a short pause, frees the offer and then calls `closed`.
 */
#include "game/shop/ad_offer.h"

#include "engine/animation/animator.h"
#include "game/harbor/customization_handler.h"
#include "game/shell/music_controller_script.h"
#include "game/shop/ads_handler.h"

namespace game {

AdOffer::AdOffer(std::function<void()> earned, std::function<void(bool)> closed, std::function<void()> loaded)
    : earned(std::move(earned)), closed(std::move(closed)), loaded(std::move(loaded)) {}

// Clears the static pointer and stops `Settle`, both of which would otherwise outlive the object
// they use.
AdOffer::~AdOffer() {
    if (Watching()) EndWatching();
}

bool AdOffer::Ready() { return AdsHandler::CanShowRewardedVideo(); }

void AdOffer::ShowReadiness(engine::Animator& button, bool ready) {
    button.SetBool("descroption_visible", ready);
    button.SetBool("loading_visible", !ready);
}

void AdOffer::Listen() {
    if (watching && !Watching()) watching->StopListening();
    AdsHandler::SetRewardCallbackReceiver(*this);
}

void AdOffer::StopListening() {
    AdsHandler::ClearRewardCallbackReceiver(*this);
    if (!Watching()) return;
    EndWatching();
    if (const auto& music = MusicControllerScript::instance) music->PlayMenuMusic();
}

bool AdOffer::Watch(std::string_view placement) {
    if (watching || !Ready()) return false;
    Listen();
    // Claimed before the showing starts, because reports are ignored unless `Watching()` holds.
    watching = this;
    rewarded = false;
    CustomizationHandler::inFuseProcess = true;
    if (const auto& music = MusicControllerScript::instance) music->PauseMenuMusic();
    AdsHandler::ShowRewardedVideo(placement);
    return true;
}

void AdOffer::onRewardedVideoClosed(bool finished) {
    if (!Watching()) return;
    // Whatever follows the report, the game may be ended before the screen has shown any of it.
    if (finished && !std::exchange(rewarded, true)) earned();
    // A service may report the reward just after the closing; from then on the showing counts as watched.
    settling.Stop();
    // Runs on the lasting handler, not on the screen. `rewarded` is passed rather than `finished`,
    // so a reward followed by a false report still ends as watched.
    settling = AdsHandler::instance->Start(Settle(rewarded));
}

void AdOffer::onRewardedVideoLoaded() {
    if (!Watching()) loaded();
}

engine::Routine AdOffer::Settle(bool finished) {
    constexpr float kBreather = 0.5f;  // seconds
    while (!AdsHandler::instance->HasFocus()) co_await engine::NextFrame();
    co_await engine::RealSeconds(kBreather);
    // `EndWatching` stops whatever `settling` holds, which here would be this very routine.
    settling = {};
    // Precedes `closed`, so the callback can raise the busy flag again or start another showing.
    EndWatching();
    if (const auto& music = MusicControllerScript::instance) music->PlayMenuMusic();
    closed(finished);
}

void AdOffer::EndWatching() {
    settling.Stop();
    watching = nullptr;
    CustomizationHandler::inFuseProcess = false;
}

}  // namespace game
