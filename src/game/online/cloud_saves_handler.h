#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace game {

/// Copies the saved state to the blob store, and brings it back after a reinstall. Outlives every scene.
///
/// A device has two blobs: the snapshot, and a short dossier whose presence tells a new install that there is one.
class CloudSavesHandler : public engine::Component {
public:
    inline static engine::Ref<CloudSavesHandler> instance;
    /// Whether to look for a save on the first frame.
    inline static bool RunExistCheck = false;
    /// An existence check or a download has ended, well or badly.
    inline static engine::Event<> OnRequestComplete;

    /// `retry` is for retry buttons: the outcome takes at least a second.
    void IsProfileExisting(const std::string& filename, bool retry);
    /// Does nothing while a save could still be restored. A failure is silent.
    void UploadData(std::string data, const std::string& filename);
    /// Replaces the saved state by the downloaded one.
    void DownloadData(const std::string& profileName);

    /// A save was found, and has been neither restored nor declined.
    bool haveSaveToLoad = false;
    /// The existence check has had a definite answer.
    bool cloudSaveExistChecked = false;
    /// An existence check or a download is running. They never run together.
    bool requestInProgress = false;
    /// The last of them failed, or what answered may not have been the store. A check that finds no save has not.
    bool networkError = false;
    /// The save that was found cannot be restored, now or on another try: its snapshot is gone, or unreadable.
    bool saveUnreadable = false;

private:
    void OnCreate() override;
    void OnStart() override;

    /// False while another request runs.
    bool BeginRequest();
    void EndRequest();

    engine::Routine CheckExistence(std::string filename, bool retry);
    engine::Routine Download(std::string profileName);
    engine::Routine UploadDossier(std::string filename);
    engine::Routine UploadSnapshot(std::string data, std::string filename);
};

}  // namespace game
