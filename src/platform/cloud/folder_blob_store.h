#pragma once

#include <filesystem>

#include "platform/cloud/blob_store.h"

namespace platform {

/// Keeps each blob as a file, in a folder for its container.
class FolderBlobStore final : public BlobStore {
public:
    explicit FolderBlobStore(std::filesystem::path root) : root(std::move(root)) {}

    PendingBlob GetText(const std::string& container, const std::string& name) override;
    PendingBlob PutText(const std::string& container, const std::string& name, const std::string& text) override;

private:
    std::filesystem::path FileOf(const std::string& container, const std::string& name) const;

    std::filesystem::path root;
};

}  // namespace platform
