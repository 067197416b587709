#include "platform/settings/settings.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/log.h"

namespace platform {

Settings Settings::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) return Settings();

    // The parser's own message would quote the text around the fault, which may be a key.
    const auto json = nlohmann::json::parse(stream, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) {
        engine::Warn("{} is not a JSON object and is ignored", file.string());
        return Settings();
    }

    Values values;
    for (const auto& [name, value] : json.items()) {
        if (!value.is_null()) values[name] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return Settings(std::move(values));
}

std::string Settings::Get(std::string_view name, std::string_view fallback) const {
    const auto found = values.find(name);
    return found != values.end() ? found->second : std::string(fallback);
}

}  // namespace platform
