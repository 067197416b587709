#include "platform/cloud/rest_blob_store.h"

#include <fmt/chrono.h>

#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "platform/crypto/crypto.h"
#include "platform/net/http_client.h"

namespace platform {
namespace {

using enum BlobAnswer::Outcome;

constexpr const char* kServiceVersion = "2017-04-17";
constexpr const char* kContentType = "text/plain; charset=UTF-8";

std::string HttpDate() {
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::WallClock::Now());
    return fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", fmt::gmtime(now));
}

/// The empty lines stand for the standard headers that we never send.
std::string StringToSign(const HttpRequest& request, const std::string& account) {
    const auto type = request.headers.find("Content-Type");
    std::string text = fmt::format("{}\n\n\n{}\n\n{}\n\n\n\n\n\n\n", request.method,
                                   request.body.empty() ? "" : std::to_string(request.body.size()),
                                   type == request.headers.end() ? "" : type->second);
    for (const auto& [name, value] : request.headers)
        if (name.starts_with("x-ms-")) text += fmt::format("{}:{}\n", name, value);
    return text + fmt::format("/{}{}", account, UrlPath(request.url));
}

/// Every answer of the store carries its id for the request and the version of the protocol that it spoke, the one
/// that we asked for. A sign-in page or a proxy's own page has neither.
bool IsTheStores(const HttpResponse& response) {
    const auto version = response.headers.find("x-ms-version");
    return response.headers.contains("x-ms-request-id") && version != response.headers.end() &&
           version->second == kServiceVersion;
}

BlobAnswer Failure(const HttpResponse& response) {
    const bool stranger = response.status != 0 && !IsTheStores(response);
    return {Failed, stranger ? response.ErrorText() + " from a server other than the store" : response.ErrorText()};
}

BlobAnswer ReadGot(const HttpResponse& response) {
    if (IsTheStores(response) && response.status == kHttpOk) return {Found, response.body};
    if (IsTheStores(response) && response.status == kHttpNotFound) return {Missing};
    return Failure(response);
}

BlobAnswer ReadPut(const HttpResponse& response) {
    if (IsTheStores(response) && response.status == kHttpCreated) return {Stored};
    return Failure(response);
}

}  // namespace

RestBlobStore::RestBlobStore(std::string storageUrl, std::string storageAccount, const std::string& accessKey)
    : storageUrl(std::move(storageUrl)),
      storageAccount(std::move(storageAccount)),
      key(FromBase64(accessKey).value_or("")) {
    if (key.empty()) engine::Warn("The setting accessKey is missing or is not Base64");
}

PendingBlob RestBlobStore::GetText(const std::string& container, const std::string& name) {
    return {SignAndSend({.method = "GET", .url = UrlOf(container, name)}), ReadGot};
}

PendingBlob RestBlobStore::PutText(const std::string& container, const std::string& name, const std::string& text) {
    return {SignAndSend({.method = "PUT",
                         .url = UrlOf(container, name),
                         .headers = {{"Content-Type", kContentType}, {"x-ms-blob-type", "BlockBlob"}},
                         .body = text}),
            ReadPut};
}

std::string RestBlobStore::UrlOf(const std::string& container, const std::string& name) const {
    return JoinUrl(storageUrl, fmt::format("/{}/{}", UrlEncode(container), UrlEncode(name)));
}

PendingResponse RestBlobStore::SignAndSend(HttpRequest request) const {
    request.headers["x-ms-date"] = HttpDate();
    request.headers["x-ms-version"] = kServiceVersion;
    const std::string signature = ToBase64(HmacSha256(key, StringToSign(request, storageAccount)));
    request.headers["Authorization"] = fmt::format("SharedKey {}:{}", storageAccount, signature);
    return HttpClient::Get().Send(request);
}

}  // namespace platform
