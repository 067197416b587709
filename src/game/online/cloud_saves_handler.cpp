#include "game/online/cloud_saves_handler.h"

#include "game/online/backend_communication_handler.h"
#include "game/online/minimum_delay.h"
#include "game/shell/persistent.h"
#include "game/state/local_data.h"
#include "platform/cloud/blob_store.h"

namespace game {
namespace {

constexpr const char* kContainer = "savesandroid";
constexpr const char* kDossierSuffix = "_dossier";

std::string Dossier() {
    return fmt::format("{},{},{},{}", LocalData::Nickname.Get(), LocalData::AvatarLvl.Get(), LocalData::Coins.Get(),
                       LocalData::Rubies.Get());
}

}  // namespace

ENGINE_COMPONENT(CloudSavesHandler);

void CloudSavesHandler::OnCreate() { BecomePersistent(*this, instance); }

void CloudSavesHandler::OnStart() {
    if (instance == this && RunExistCheck)
        IsProfileExisting(BackendCommunicationHandler::generateDeviceUniqueIdentifier(), false);
}

bool CloudSavesHandler::BeginRequest() {
    if (requestInProgress) return false;
    requestInProgress = true;
    networkError = saveUnreadable = false;
    return true;
}

void CloudSavesHandler::EndRequest() {
    requestInProgress = false;
    OnRequestComplete.Raise();
}

void CloudSavesHandler::IsProfileExisting(const std::string& filename, bool retry) {
    if (BeginRequest()) Start(CheckExistence(filename, retry));
}

engine::Routine CloudSavesHandler::CheckExistence(std::string filename, bool retry) {
    const MinimumDelay delay;
    const auto pending = platform::BlobStore::Get().GetText(kContainer, filename + kDossierSuffix);
    // Even a store that answers at once reports on a later frame, after the caller has shown that it is waiting.
    do co_await engine::NextFrame();
    while (!pending.Done());
    if (retry && delay.Applies()) co_await engine::RealSeconds(MinimumDelay::kSeconds);

    if (pending.Get().Ok()) {
        cloudSaveExistChecked = true;
        haveSaveToLoad = true;
    } else if (pending.Get().status == platform::kHttpNotFound) {
        cloudSaveExistChecked = true;
        LocalData::NeedCloudSaveCheck = false;
    } else {
        networkError = true;
    }
    EndRequest();
}

void CloudSavesHandler::DownloadData(const std::string& profileName) {
    if (BeginRequest()) Start(Download(profileName));
}

engine::Routine CloudSavesHandler::Download(std::string profileName) {
    const auto pending = platform::BlobStore::Get().GetText(kContainer, profileName);
    do co_await engine::NextFrame();
    while (!pending.Done());

    const platform::HttpResponse& response = pending.Get();
    if (response.Ok() && LocalData::ApplyDownloadedSave(response.body)) {
        engine::Log("ProfileDownload success!");
        haveSaveToLoad = false;
        BackendCommunicationHandler::instance->ForgetLeague();
    } else if (response.Ok() || response.status == platform::kHttpNotFound) {
        // The store has answered, and the same answer would come again. The saved game was left as it was, and there
        // is nothing left to restore: as when no save is found, the next start offers none, and uploads may go on.
        if (!response.Ok()) engine::Log("ProfileDownload doesnt exist");
        saveUnreadable = true;
        LocalData::NeedCloudSaveCheck = false;
    } else {
        networkError = true;
    }
    EndRequest();
}

void CloudSavesHandler::UploadData(std::string data, const std::string& filename) {
    if (LocalData::NeedCloudSaveCheck) return;
    Start(LocalData::CloudNameSaved ? UploadSnapshot(std::move(data), filename) : UploadDossier(filename));
}

engine::Routine CloudSavesHandler::UploadDossier(std::string filename) {
    const auto pending = platform::BlobStore::Get().PutText(kContainer, filename + kDossierSuffix, Dossier());
    while (!pending.Done()) co_await engine::NextFrame();
    if (!pending.Get().Ok()) co_return;

    LocalData::CloudNameSaved = true;
    UploadData(LocalData::GetSerealizedSaves(), BackendCommunicationHandler::GetDeviceId());
}

engine::Routine CloudSavesHandler::UploadSnapshot(std::string data, std::string filename) {
    const auto pending = platform::BlobStore::Get().PutText(kContainer, filename, data);
    while (!pending.Done()) co_await engine::NextFrame();
    if (pending.Get().Ok()) LocalData::LastCloudSaveTime = DateTime::Now();
}

}  // namespace game
