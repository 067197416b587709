/*
 * Posts encrypted JSON to the backend as one form field and sorts the answers into readable text,
 * refusals and failures. A refusal comes as a fixed plain body in an otherwise successful
 * response.
 */
#include "game/online/backend_channel.h"

#include "platform/net/http_client.h"

namespace game {
namespace {

/// False for a failed request and for a refusal.
bool Accepted(const platform::HttpResponse& response) {
    return response.Ok() && response.body != backend::kInvalidRequest && response.body != backend::kVersionNotSupported;
}

}  // namespace

platform::PendingResponse BackendChannel::Post(const backend::Endpoint& endpoint, std::string_view json) const {
    auto request =
        platform::FormPost(platform::JoinUrl(servUrl, endpoint.path), backend::kParamsField, keys.Encrypt(json));
    request.timeoutSeconds = endpoint.timeoutSeconds;
    return platform::HttpClient::Get().Send(request);
}

std::optional<std::string> BackendChannel::Read(const platform::HttpResponse& response) const {
    // Refusals are filtered out first because their bodies are not encrypted.
    return Accepted(response) ? keys.Decrypt(response.body) : std::nullopt;
}

bool BackendChannel::RefusesVersion(const platform::HttpResponse& response) {
    return response.Ok() && response.body == backend::kVersionNotSupported;
}

std::string BackendChannel::Trouble(const platform::HttpResponse& response) {
    if (!response.Ok()) return response.ErrorText();
    // An accepted answer brought here had a body that could not be decrypted or understood.
    return Accepted(response) ? "unreadable answer" : response.body;
}

}  // namespace game
