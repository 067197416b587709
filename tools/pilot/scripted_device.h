/*
 * Answers questions about the device with fixed values and appends each request to act to a public
 * list, so a caller can check afterwards what was asked for.
 */
#pragma once

#include <string>
#include <vector>

#include "app/app.h"
#include "platform/device/device.h"

namespace pilot {

/// A device that is the same on every machine, and only notes what it is asked to do.
class ScriptedDevice final : public platform::Device {
public:
    // Holds the picture's path, not its contents, so a file changed after the call shows its later
    // state.
    struct Shared {
        std::string text;
        std::filesystem::path picture;
    };

    explicit ScriptedDevice(std::string language) : language(std::move(language)) {}

    std::string UniqueId() const override { return "0123456789abcdef0123456789abcdef"; }
    std::string SystemLanguage() const override { return language; }
    std::string ProductName() const override { return app::kProductName; }
    std::string AppVersion() const override { return app::Version(); }
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Share(const std::string& text, const std::filesystem::path& picture) override {
        shared.push_back({text, picture});
    }

    // The lists keep call order and nothing in this class empties them, so a later check also sees
    // earlier requests.
    std::vector<int> vibrations;
    std::vector<std::string> openedUrls;
    std::vector<Shared> shared;

private:
    std::string language;
};

}  // namespace pilot
