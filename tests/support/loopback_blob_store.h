#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>

#include "platform/net/loopback_server.h"

/// A blob store on a loopback socket that answers as the real one does, each answer with the store's own headers, and
/// whatever may stand between it and the game.
class LoopbackBlobStore {
public:
    enum class InTheWay {
        Nothing,
        /// A captive portal: 200 and its sign-in page to every request.
        SignInPage,
        /// A proxy that cannot reach the store, and says "not found" in a page of its own.
        ProxyNotFoundPage,
    };
    friend void PrintTo(InTheWay way, std::ostream* out) {
        *out << (way == InTheWay::Nothing      ? "Nothing"
                 : way == InTheWay::SignInPage ? "SignInPage"
                                               : "ProxyNotFoundPage");
    }

    /// The store's own answer.
    static platform::HttpResponse Answer(int status, std::string body = "") {
        return {
            .status = status,
            .body = std::move(body),
            .headers = {{"x-ms-request-id", "a7b0c2de-301e-0042-6a1b-8f4c5d000000"}, {"x-ms-version", "2017-04-17"}}};
    }

    void PutInTheWay(InTheWay way) {
        const std::lock_guard lock(mutex);
        inTheWay = way;
    }
    /// The store's next answers are its own "busy, try later".
    void Fail(int requests = 1) {
        const std::lock_guard lock(mutex);
        failures = requests;
    }

    /// What the store holds under the name, which includes the container.
    std::optional<std::string> Blob(const std::string& name) {
        const std::lock_guard lock(mutex);
        const auto found = blobs.find("/" + name);
        return found == blobs.end() ? std::nullopt : std::optional(found->second);
    }
    void SetBlob(const std::string& name, std::string text) {
        const std::lock_guard lock(mutex);
        blobs["/" + name] = std::move(text);
    }

    const std::string& Origin() const { return server.Origin(); }

private:
    static constexpr int kServiceUnavailable = 503;

    platform::HttpResponse Handle(const platform::HttpRequest& request) {
        const std::lock_guard lock(mutex);
        if (inTheWay == InTheWay::SignInPage)
            return {platform::kHttpOk, "<html><body>Welcome aboard the harbor's free Wi-Fi. Sign in</body></html>"};
        if (inTheWay == InTheWay::ProxyNotFoundPage)
            return {platform::kHttpNotFound, "<html><body>The proxy cannot find that host</body></html>"};
        if (failures > 0) {
            --failures;
            return Answer(kServiceUnavailable);
        }

        if (request.method == "PUT") {
            blobs[request.url] = request.body;
            return Answer(platform::kHttpCreated);
        }
        const auto found = blobs.find(request.url);
        if (found == blobs.end()) {
            platform::HttpResponse missing = Answer(platform::kHttpNotFound);
            missing.headers["x-ms-error-code"] = "BlobNotFound";
            return missing;
        }
        return Answer(platform::kHttpOk, found->second);
    }

    std::mutex mutex;
    InTheWay inTheWay = InTheWay::Nothing;
    int failures = 0;
    std::map<std::string, std::string> blobs;  // by path
    platform::LoopbackServer server{[this](const platform::HttpRequest& request) { return Handle(request); }};
};
