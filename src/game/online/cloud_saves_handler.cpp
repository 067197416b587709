#include "game/online/cloud_saves_handler.h"

#include "game/online/backend_communication_handler.h"
#include "game/online/minimum_delay.h"
#include "game/shell/persistent.h"
#include "game/state/local_data.h"
#include "platform/cloud/blob_store.h"

namespace game {
namespace {

using Outcome = platform::BlobAnswer::Outcome;

constexpr const char* kContainer = "savesandroid";
constexpr const char* kDossierSuffix = "_dossier";
// A snapshot that was cut short still begins as every snapshot does. A text that begins otherwise is no snapshot, but
// something that answered in the store's place, such as a sign-in page.
constexpr std::string_view kSnapshotStart = R"({"p1":)";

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

    // Whatever the store itself holds under the dossier's name tells of a save, even a text that reads as no dossier:
    // the same text would come at every start, and a connection message that no retry can clear would keep the player
    // from the harbor for good. The restore screen lets the snapshot and the player decide.
    const platform::BlobAnswer answer = pending.Get();
    if (answer.outcome == Outcome::Found) {
        cloudSaveExistChecked = true;
        haveSaveToLoad = true;
    } else if (answer.outcome == Outcome::Missing) {
        cloudSaveExistChecked = true;
        LocalData::NeedCloudSaveCheck = false;
    } else {
        engine::Log("can't look for a cloud save: {}", answer.text);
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

    // Only the player may give up a save that the store holds, and the next start offers it again until then: the
    // first upload after that would overwrite it.
    const platform::BlobAnswer answer = pending.Get();
    if (answer.outcome == Outcome::Missing) {
        engine::Log("ProfileDownload doesnt exist");
        saveUnreadable = true;
    } else if (answer.outcome != Outcome::Found || !answer.text.starts_with(kSnapshotStart)) {
        engine::Log("can't download the cloud save: {}",
                    answer.outcome == Outcome::Found ? "no snapshot" : answer.text);
        networkError = true;
    } else if (LocalData::ApplyDownloadedSave(answer.text)) {
        engine::Log("ProfileDownload success!");
        haveSaveToLoad = false;
        BackendCommunicationHandler::instance->ForgetLeague();
    } else {
        saveUnreadable = true;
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
    if (pending.Get().outcome != Outcome::Stored) co_return;

    LocalData::CloudNameSaved = true;
    UploadData(LocalData::GetSerealizedSaves(), BackendCommunicationHandler::GetDeviceId());
}

engine::Routine CloudSavesHandler::UploadSnapshot(std::string data, std::string filename) {
    const auto pending = platform::BlobStore::Get().PutText(kContainer, filename, data);
    while (!pending.Done()) co_await engine::NextFrame();
    if (pending.Get().outcome == Outcome::Stored) LocalData::LastCloudSaveTime = DateTime::Now();
}

}  // namespace game
