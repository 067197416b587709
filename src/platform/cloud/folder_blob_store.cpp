/*
 * Keeps each blob as a file in a folder per container under root, and wraps each result in a
 * PendingBlob made from a ready answer.
 */
#include "platform/cloud/folder_blob_store.h"

#include "platform/files/files.h"

namespace platform {

using enum BlobAnswer::Outcome;

PendingBlob FolderBlobStore::GetText(const std::string& container, const std::string& name) {
    const auto file = FileOf(container, name);
    if (auto text = ReadFile(file)) return PendingBlob({Found, std::move(*text)});

    std::error_code error;
    // Missing is reported only if the check itself succeeded. A file that exists but cannot be
    // read, or a check that fails, gives Failed.
    if (!std::filesystem::exists(file, error) && !error) return PendingBlob({Missing});
    return PendingBlob({Failed, "The file cannot be read"});
}

PendingBlob FolderBlobStore::PutText(const std::string& container, const std::string& name, const std::string& text) {
    if (ReplaceFile(FileOf(container, name), text)) return PendingBlob({Stored});
    return PendingBlob({Failed, "The file cannot be written"});
}

std::filesystem::path FolderBlobStore::FileOf(const std::string& container, const std::string& name) const {
    return root / UrlEncode(container) / UrlEncode(name);
}

}  // namespace platform
