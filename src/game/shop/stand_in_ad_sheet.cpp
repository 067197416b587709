#include "game/shop/stand_in_ad_sheet.h"

#include "engine/scene/input.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "platform/ads/stand_in_advertisements.h"

namespace game {
namespace {

/// Null when a real service is in use.
platform::StandInAdvertisements* StandIn() {
    return dynamic_cast<platform::StandInAdvertisements*>(&platform::Advertisements::Get());
}

}  // namespace

ENGINE_COMPONENT(StandInAdSheet);

void StandInAdSheet::Describe(engine::Type<StandInAdSheet>& type) {
    type.Extends<BaseUIMenu>();
    type.Field("length", &StandInAdSheet::length);
    type.Field("posters", &StandInAdSheet::posters);
    type.Field("progress", &StandInAdSheet::progress);
    type.Field("countdown", &StandInAdSheet::countdown);
    type.Method("CloseEarly", &StandInAdSheet::CloseEarly);
}

void StandInAdSheet::OnFilled() {
    if (StandIn()) StandIn()->showingBegan.Subscribe(*this, [this] { Show(false); });
}

void StandInAdSheet::Show(bool goingBack) {
    // Three posters come up as 0, 1, 2, 0. With no posters the loop body never runs, so there is
    // no remainder by zero.
    for (size_t i = 0; i < posters.size(); ++i) posters[i]->SetActive(i == showings % posters.size());
    ++showings;
    elapsed = 0;
    ShowTimeLeft();
    BaseUIMenu::Show(goingBack);
}

void StandInAdSheet::OnUpdate() {
    if (!visible) return;
    // The cap makes the last value exactly length, which the equality test below relies on.
    elapsed = std::min(elapsed + engine::Time::RealDelta(), length);
    ShowTimeLeft();
    if (elapsed == length)
        Close(true);
    else if (engine::Input::BackPressed())
        CloseEarly();
}

void StandInAdSheet::ShowTimeLeft() {
    // length must be above zero. With 1.5 of 4 seconds gone the bar is at 0.375 and the countdown
    // says 3.
    progress->fill = elapsed / length;
    countdown->SetText(engine::Localize("ad_reward_in", engine::CeilToInt(length - elapsed)));
}

void StandInAdSheet::Close(bool watchedToTheEnd) {
    Hide();
    StandIn()->EndShowing(watchedToTheEnd);
}

}  // namespace game
