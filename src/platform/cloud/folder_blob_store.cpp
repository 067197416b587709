#include "platform/cloud/folder_blob_store.h"

#include "platform/files/files.h"

namespace platform {

PendingResponse FolderBlobStore::GetText(const std::string& container, const std::string& name) {
    const auto file = FileOf(container, name);
    if (auto text = ReadFile(file)) return PendingResponse(HttpResponse{kHttpOk, std::move(*text)});

    std::error_code error;
    if (!std::filesystem::exists(file, error) && !error) return PendingResponse(HttpResponse{kHttpNotFound});
    return PendingResponse(HttpResponse::Failure("The file cannot be read"));
}

PendingResponse FolderBlobStore::PutText(const std::string& container, const std::string& name,
                                         const std::string& text) {
    if (ReplaceFile(FileOf(container, name), text)) return PendingResponse(HttpResponse{kHttpCreated});
    return PendingResponse(HttpResponse::Failure("The file cannot be written"));
}

std::filesystem::path FolderBlobStore::FileOf(const std::string& container, const std::string& name) const {
    return root / UrlEncode(container) / UrlEncode(name);
}

}  // namespace platform
