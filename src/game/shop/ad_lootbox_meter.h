#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "game/shop/ad_offer.h"

namespace engine {
class Animator;
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class EscHandlerMainMenu;

/// Counts advertisements toward a lootbox and grants it: the workings of both the shop's card and the harbor's button.
class AdLootboxMeter : public engine::Component {
public:
    static void Describe(engine::Type<AdLootboxMeter>& type);

    /// The box is offered only while it has somewhere to go.
    static bool HasFreeSlot();

    void Listen() { adOffer.Listen(); }
    /// An advertisement that is under way still counts.
    void StopListening();

    /// Redraws it all, starting afresh if a new day has begun. Nothing while the bar is filling.
    void Refresh();
    /// Does nothing unless an advertisement is ready, a slot is free and the menus are not busy.
    void Watch();

    /// Raised when the bar has come to rest, with whether a box was earned.
    engine::Event<bool> counted;
    /// The button takes taps even with no advertisement ready.
    bool alwaysInteractable = false;

private:
    void OnDisable() override { EndFilling(); }

    void CountAd();
    engine::Routine RealAdsCloseHandler(bool finished);
    void BeginNextBox();
    void EndFilling();
    void ShowCount(int count, int target);
    void ShowReadiness();

    engine::Ref<engine::Button> AdvContainerWatchBtn;
    engine::Ref<engine::Image> AdvContainerProgress;
    engine::Ref<engine::Label> AdvContainerTxtProgress, adsBoxResetTimer;
    /// Of a text that goes before the count, if any.
    std::string progressKey;
    /// Has the bools "descroption_visible" and "loading_visible", and the trigger "adsProgressBlink".
    engine::Ref<engine::Animator> AdvContainerBtnAnimator;
    engine::Ref<EscHandlerMainMenu> escHandler;
    /// A box from here counts as one from the shop in the analytics.
    bool inShop = false;

    bool filling = false;
    /// What the last advertisement counted, for the bar to show once it is over.
    struct Count {
        int count = 0, target = 1;
        bool boxEarned = false, boxInSlot = false;
    } lastCount;
    AdOffer adOffer{[this] { CountAd(); }, [this](bool finished) { Start(RealAdsCloseHandler(finished)); },
                    [this] { ShowReadiness(); }};
};

}  // namespace game
