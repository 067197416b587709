#include "game/online/cloud_saves_handler.h"

#include <algorithm>

#include "engine/core/strings.h"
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

/// The nickname may hold commas, so the numbers are counted from the end.
bool ReadsAsDossier(std::string_view text) {
    const auto fields = engine::Split(text, ',');
    constexpr std::size_t kNumbers = 3;
    return fields.size() > kNumbers && std::all_of(fields.end() - kNumbers, fields.end(), [](std::string_view field) {
               return engine::ParseNumber<int>(field).has_value();
           });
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

    const platform::BlobAnswer answer = pending.Get();
    if (answer.outcome == Outcome::Found && ReadsAsDossier(answer.text)) {
        cloudSaveExistChecked = true;
        haveSaveToLoad = true;
    } else if (answer.outcome == Outcome::Missing) {
        cloudSaveExistChecked = true;
        LocalData::NeedCloudSaveCheck = false;
    } else {
        engine::Log("can't look for a cloud save: {}", answer.outcome == Outcome::Found ? "no dossier" : answer.text);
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
