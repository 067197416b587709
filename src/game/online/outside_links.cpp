/*
 * Opens pages and mails whose addresses are looked up in the platform settings by name.
 */
#include "game/online/outside_links.h"

#include "engine/core/log.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/settings/settings.h"

namespace game {
namespace {

// The result says that an address was set, not that the device managed to open it.
bool OpenFromSetting(std::string_view setting, std::string_view before = {}, std::string_view after = {}) {
    const std::string address = platform::Settings::Get().Get(setting);
    if (address.empty())
        engine::Warn("The setting {} is missing", setting);
    else
        platform::Device::Get().OpenUrl(fmt::format("{}{}{}", before, address, after));
    return !address.empty();
}

}  // namespace

bool OpenStorePage() { return OpenFromSetting("storePageUrl"); }

bool OpenFeedbackMail() {
    // The subject holds at least one space, so it must be encoded before it goes into the address.
    const std::string subject = platform::Device::Get().ProductName() + " feedback";
    return OpenFromSetting("feedbackAddress", "mailto:", "?subject=" + platform::UrlEncode(subject));
}

}  // namespace game
