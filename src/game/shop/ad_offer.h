#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/routine.h"
#include "game/shop/ad_receivers.h"

namespace engine {
class Animator;
}

namespace game {

/// Where advertisements are offered, by the names that analytics know.
namespace AdPlacement {
constexpr std::string_view kAdLootbox = "ShopAdLootbox";
constexpr std::string_view kExtraItem = "AddItemToLootbox";
constexpr std::string_view kWheelSpin = "WheelSpin";
constexpr std::string_view kChangePigs = "ChangePigs";
constexpr std::string_view kLootboxSpeedup = "LootboxSpeedup";
constexpr std::string_view kNewMissions = "GetNewDailyMissionsSet";
constexpr std::string_view kChangeMission = "ChangeDailyMission";
}  // namespace AdPlacement

/// The steps of offering a rewarded advertisement, for a screen to hold:
///
///     AdOffer adOffer{[this] { KeepReward(); }, [this](bool finished) { RealAdsCloseHandler(finished); },
///                     [this] { UpdateWatchButton(); }};
///
/// From `Watch` until just before `closed` the menu music is paused and the menus' busy flag,
/// `CustomizationHandler::inFuseProcess`, is up. A screen whose reward takes a while to show raises the flag again.
class AdOffer final : public RewardedAdCallbacksReceiver {
public:
    /// `earned` comes in the frame in which the service reports the advertisement watched to its end, once for each
    /// `Watch`: it grants the reward, which is saved with that frame whatever becomes of the game or the screen.
    /// `closed` comes half a second after the advertisement, and only while the game has the focus; it shows what was
    /// earned, if anything. `loaded` is for redrawing the watch button; it is not called between `Watch` and `closed`.
    AdOffer(std::function<void()> earned, std::function<void(bool finished)> closed, std::function<void()> loaded);
    ~AdOffer();

    static bool Ready();
    /// Switches a button, such as the part AdWatchButton, between its caption and its waiting look.
    static void ShowReadiness(engine::Animator& button, bool ready = Ready());

    /// For when the screen shows. One offer listens at a time.
    void Listen();
    /// For when it hides. A showing of the outcome that is still to come is dropped, though what was earned is kept,
    /// and the music and the busy flag are put right.
    void StopListening();

    /// False, and nothing happens, unless an advertisement is ready and no other is under way.
    bool Watch(std::string_view placement);
    bool Watching() const { return watching == this; }

private:
    void onRewardedVideoClosed(bool finished) override;
    void onRewardedVideoLoaded() override;

    engine::Routine Settle(bool finished);
    void EndWatching();

    inline static AdOffer* watching = nullptr;

    std::function<void()> earned;
    std::function<void(bool)> closed;
    std::function<void()> loaded;
    engine::RoutineHandle settling;
    /// The present showing has paid.
    bool rewarded = false;
};

}  // namespace game
