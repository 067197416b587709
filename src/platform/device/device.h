#pragma once

#include <filesystem>
#include <string>

#include "engine/core/service.h"

namespace platform {

/// The machine the game runs on.
class Device : public engine::Service<Device> {
public:
    virtual ~Device() = default;

    /// 32 lower-case hexadecimal digits. Survives a reinstall, and differs from what any other product sees.
    virtual std::string UniqueId() const = 0;
    /// A two-letter ISO 639-1 code, except for Chinese, which is "zh-CHS" or "zh-CHT" by script.
    virtual std::string SystemLanguage() const = 0;
    virtual std::string ProductName() const = 0;
    virtual std::string AppVersion() const = 0;

    /// Does nothing on a device that cannot.
    virtual void Vibrate(int milliseconds) = 0;
    /// Lets a screen that can turn do so between its two landscape sides only.
    virtual void KeepLandscape() {}
    /// Hands the address to the browser, the mail program or whatever else serves its scheme.
    virtual void OpenUrl(const std::string& url) = 0;
    /// Lets the player pass on a picture, given by its full path, and a text to go with it.
    virtual void Share(const std::string& text, const std::filesystem::path& picture) = 0;
};

}  // namespace platform
