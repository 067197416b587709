#pragma once

#include <functional>
#include <string>

#include "engine/core/service.h"
#include "platform/net/http.h"

namespace platform {

/// What the store itself said. Whatever cannot be shown to come from the store decides nothing: a sign-in page or a
/// proxy on the way answers as readily as the store would.
struct BlobAnswer {
    enum class Outcome {
        Failed,  ///< no answer, an answer that may not be the store's, or the store's own failure
        Found,
        Missing,  ///< the store has no such blob
        Stored,
    };

    Outcome outcome = Outcome::Failed;
    /// Found: the blob. Failed: why, for the log.
    std::string text;
};

/// An answer that may still be on its way. Copies share it, and it is safe to drop them all before it arrives.
class PendingBlob {
public:
    explicit PendingBlob(BlobAnswer ready)
        : response(HttpResponse{}), read([ready = std::move(ready)](const HttpResponse&) { return ready; }) {}
    /// `read` tells what the response means, once it is there.
    PendingBlob(PendingResponse response, std::function<BlobAnswer(const HttpResponse&)> read)
        : response(std::move(response)), read(std::move(read)) {}

    bool Done() const { return response.Done(); }
    /// Only once Done.
    BlobAnswer Get() const { return read(response.Get()); }

private:
    PendingResponse response;
    std::function<BlobAnswer(const HttpResponse&)> read;
};

/// Named texts in named containers, kept outside the installation.
class BlobStore : public engine::Service<BlobStore> {
public:
    virtual ~BlobStore() = default;

    virtual PendingBlob GetText(const std::string& container, const std::string& name) = 0;
    /// Replaces the blob whole or not at all.
    virtual PendingBlob PutText(const std::string& container, const std::string& name, const std::string& text) = 0;
};

}  // namespace platform
