#pragma once

#include <string>

#include "platform/cloud/blob_store.h"

namespace platform {

/// Block blobs over the blob REST protocol, signed with the account's shared key. Sends through the HttpClient.
class RestBlobStore final : public BlobStore {
public:
    /// `accessKey` is in Base64.
    RestBlobStore(std::string storageUrl, std::string storageAccount, const std::string& accessKey);

    PendingBlob GetText(const std::string& container, const std::string& name) override;
    PendingBlob PutText(const std::string& container, const std::string& name, const std::string& text) override;

private:
    std::string UrlOf(const std::string& container, const std::string& name) const;
    PendingResponse SignAndSend(HttpRequest request) const;

    std::string storageUrl;
    std::string storageAccount;
    std::string key;
};

}  // namespace platform
