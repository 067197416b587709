#include "platform/device/linux_device.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/log.h"
#include "platform/crypto/crypto.h"
#include "platform/net/http.h"

namespace platform {
namespace {

std::string MachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id", "/sys/class/net/wlan0/address"}) {
        std::ifstream file(path);
        if (std::string line; std::getline(file, line) && !line.empty()) return line;
    }
    return std::string(32, '0');
}

}  // namespace

/// The first force-feedback device that can rumble, if there is one.
class LinuxDevice::Rumbler {
public:
    Rumbler() : started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        for (int index = 0; started && !haptic && index < SDL_NumHaptics(); ++index) {
            haptic.reset(SDL_HapticOpen(index));
            if (haptic && SDL_HapticRumbleInit(haptic.get()) != 0) haptic.reset();
        }
    }

    ~Rumbler() {
        haptic.reset();
        if (started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Play(int milliseconds) {
        constexpr float kStrength = 0.6f;
        if (haptic) SDL_HapticRumblePlay(haptic.get(), kStrength, static_cast<Uint32>(milliseconds));
    }

private:
    bool started;
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> haptic{nullptr, SDL_HapticClose};
};

LinuxDevice::LinuxDevice(std::string productName, std::string appVersion)
    : productName(std::move(productName)), appVersion(std::move(appVersion)) {}

LinuxDevice::~LinuxDevice() = default;

std::string LinuxDevice::UniqueId() const { return ToHex(Md5(MachineId() + productName)); }

std::string LinuxDevice::SystemLanguage() const {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) return LanguageOfLocale(locale);
    }
    return "en";
}

void LinuxDevice::Vibrate(int milliseconds) {
    if (!rumbler) rumbler = std::make_unique<Rumbler>();
    rumbler->Play(milliseconds);
}

void LinuxDevice::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::Warn("Cannot open a link: {}", SDL_GetError());
}

void LinuxDevice::Share(const std::string& text, const std::filesystem::path& picture) {
    if (SDL_SetClipboardText(text.c_str()) != 0) engine::Warn("Cannot copy a text: {}", SDL_GetError());
    std::string url = "file://";
    for (const std::filesystem::path& name : picture.relative_path()) url += "/" + UrlEncode(name.string());
    OpenUrl(url);
}

std::string LanguageOfLocale(std::string_view locale) {
    // LANGUAGE may hold a list in order of preference, separated by colons.
    const std::string_view name = locale.substr(0, locale.find_first_of(".@:"));
    const std::string_view language = name.substr(0, name.find('_'));
    if (language == "zh") return name == "zh_TW" || name == "zh_HK" || name == "zh_MO" ? "zh-CHT" : "zh-CHS";
    return std::string(language.size() == 2 ? language : "en");
}

}  // namespace platform
