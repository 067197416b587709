#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace platform {

/// Addresses, keys and tokens of outside services. The values are secrets and must never reach a log.
class Settings : public engine::Service<Settings> {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    explicit Settings(Values values = {}) : values(std::move(values)) {}

    /// Reads one flat JSON object. A missing file gives no settings; so does a damaged one, which is logged.
    static Settings Load(const std::filesystem::path& file);

    using Service::Get;

    bool Has(std::string_view name) const { return !Get(name).empty(); }
    /// Numbers and booleans come back as their JSON text.
    std::string Get(std::string_view name, std::string_view fallback = {}) const;

private:
    Values values;
};

}  // namespace platform
