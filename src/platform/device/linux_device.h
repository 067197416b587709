#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/device/device.h"

namespace platform {

class LinuxDevice final : public Device {
public:
    LinuxDevice(std::string productName, std::string appVersion);
    ~LinuxDevice() override;

    std::string UniqueId() const override;
    std::string SystemLanguage() const override;
    std::string ProductName() const override { return productName; }
    std::string AppVersion() const override { return appVersion; }
    void Vibrate(int milliseconds) override;
    void OpenUrl(const std::string& url) override;
    /// A desktop has no share sheet: the picture opens in its viewer, and the text goes to the clipboard.
    void Share(const std::string& text, const std::filesystem::path& picture) override;

private:
    class Rumbler;

    std::string productName;
    std::string appVersion;
    std::unique_ptr<Rumbler> rumbler;  // opened by the first vibration
};

/// The language of a POSIX locale name such as "pt_BR.UTF-8", as Device::SystemLanguage spells it.
std::string LanguageOfLocale(std::string_view locale);

}  // namespace platform
