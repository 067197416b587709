#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace platform {

enum class AdFormat { Rewarded, Interstitial };

/// A showing reports `DisplayFailed` alone, or else `Displayed` first and `Hidden` last.
enum class AdReport { Loaded, LoadFailed, DisplayFailed, Displayed, Clicked, Rewarded, Hidden };

struct AdUnit {
    AdFormat format = AdFormat::Rewarded;
    std::string id;
};

/// Loads and shows advertisements. Its events are raised by `Poll` alone, never from within a request.
class Advertisements : public engine::Service<Advertisements> {
public:
    struct Setup {
        std::string key;
        bool consent = false;
        bool ageRestricted = false;
    };

    virtual ~Advertisements() = default;

    virtual void Initialize(const Setup& setup) = 0;
    /// Whether the player's data may be used to choose advertisements.
    virtual void SetConsent(bool consent) = 0;

    virtual void Load(const AdUnit& unit) = 0;
    virtual bool IsReady(const AdUnit& unit) const = 0;
    /// Uses the loaded advertisement up.
    virtual void Show(const AdUnit& unit, const std::string& placement) = 0;
    /// Called once a frame.
    virtual void Poll() = 0;

    engine::Event<> initialized;
    engine::Event<AdFormat, AdReport> reported;
};

}  // namespace platform
