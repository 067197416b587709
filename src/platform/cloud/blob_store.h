#pragma once

#include <string>

#include "engine/core/service.h"
#include "platform/net/http.h"

namespace platform {

/// Named texts in named containers, kept outside the installation. Outcomes are HTTP statuses.
class BlobStore : public engine::Service<BlobStore> {
public:
    virtual ~BlobStore() = default;

    /// The text is the response's body. A missing blob is kHttpNotFound, and no other failure is.
    virtual PendingResponse GetText(const std::string& container, const std::string& name) = 0;
    /// Replaces the blob whole or not at all.
    virtual PendingResponse PutText(const std::string& container, const std::string& name, const std::string& text) = 0;
};

}  // namespace platform
