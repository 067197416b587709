/*
 * Imitates an advertising service by queueing its events in due, from which Poll raises them
 * later. Show asks the game for a sheet through showingBegan, and the game closes the showing with
 * EndShowing.
 */
#include "platform/ads/stand_in_advertisements.h"

#include <utility>

namespace platform {

void StandInAdvertisements::Initialize(const Setup& setup) {
    hasConsent = setup.consent;
    due.emplace_back([this] { initialized.Raise(); });
}

void StandInAdvertisements::Load(const AdUnit& unit) {
    due.emplace_back([this, format = unit.format] {
        loaded.insert(format);
        reported.Raise(format, AdReport::Loaded);
    });
}

void StandInAdvertisements::Show(const AdUnit& unit, const std::string&) {
    if (!loaded.erase(unit.format) || showing) return Report(unit.format, AdReport::DisplayFailed);
    showing = unit.format;
    due.emplace_back([this] { showingBegan.Raise(); });
    Report(unit.format, AdReport::Displayed);
}

void StandInAdvertisements::EndShowing(bool watchedToTheEnd) {
    const auto format = std::exchange(showing, std::nullopt);
    // A second call for the same showing finds it already cleared and reports nothing.
    if (!format) return;
    if (watchedToTheEnd && format == AdFormat::Rewarded) Report(*format, AdReport::Rewarded);
    Report(*format, AdReport::Hidden);
}

void StandInAdvertisements::Poll() {
    // The queue is swapped out first, so a step that calls Load or Show adds to a fresh one, which
    // waits for the next Poll.
    for (const auto& step : std::exchange(due, {})) step();
}

void StandInAdvertisements::Report(AdFormat format, AdReport report) {
    due.emplace_back([=, this] { reported.Raise(format, report); });
}

}  // namespace platform
