#pragma once

#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "game/online/backend_protocol.h"
#include "platform/net/http.h"

namespace game {

/// Where the backend is, and how to talk to it.
class BackendChannel : public engine::Service<BackendChannel> {
public:
    BackendChannel(std::string servUrl, backend::ChannelKeys keys)
        : servUrl(std::move(servUrl)), keys(std::move(keys)) {}

    platform::PendingResponse Post(const backend::Endpoint& endpoint, std::string_view json) const;
    /// The plain text of an answer. Nothing for a failed request, a refusal or a body that does not decrypt.
    std::optional<std::string> Read(const platform::HttpResponse& response) const;

    /// The backend no longer serves this build.
    static bool RefusesVersion(const platform::HttpResponse& response);
    /// What went wrong, for the log.
    static std::string Trouble(const platform::HttpResponse& response);

private:
    std::string servUrl;
    backend::ChannelKeys keys;
};

}  // namespace game
