#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "platform/ads/advertisements.h"

namespace platform {

/// Needs no network and collects nothing: it has the game put up a sheet of its own, and reports as a real service
/// does.
class StandInAdvertisements : public Advertisements {
public:
    void Initialize(const Setup& setup) override;
    void SetConsent(bool consent) override { hasConsent = consent; }
    void Load(const AdUnit& unit) override;
    bool IsReady(const AdUnit& unit) const override { return loaded.contains(unit.format); }
    void Show(const AdUnit& unit, const std::string& placement) override;
    void Poll() override;

    bool HasConsent() const { return hasConsent; }
    /// The sheet has gone.
    void EndShowing(bool watchedToTheEnd);

    /// Asks for the sheet.
    engine::Event<> showingBegan;

private:
    void Report(AdFormat format, AdReport report);

    std::vector<std::function<void()>> due;
    std::set<AdFormat> loaded;
    std::optional<AdFormat> showing;
    bool hasConsent = false;
};

}  // namespace platform
