#include <optional>

#include "game/online/cloud_saves_handler.h"
#include "game/online/online_test.h"
#include "pilot/screen.h"
#include "pilot/targets.h"
#include "platform/crypto/crypto.h"
#include "platform/files/files.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using Handler = BackendCommunicationHandler;

class CloudSaves : public testing::Test, protected SceneHelpers {
protected:
    /// Deletes the data folder, and readies the game for its first run.
    void Reinstall() {
        pilot.reset();
        std::filesystem::remove_all(folder / "data");
        if (!settings.empty()) {
            ASSERT_TRUE(platform::ReplaceFile(folder / "data/settings.json", settings));
        }
        pilot.emplace(pilot::PilotSettings{.dataFolder = folder / "data/"});
    }

    /// A first run of the online services alone.
    void Install(bool online = true) {
        Reinstall();
        pilot->SetNetwork(online);
        InventoryScript::Init();
        LocalData::NeedCloudSaveCheck = true;
        CloudSavesHandler::RunExistCheck = true;
        AddScene(R"(<object name="Online" extends="OnlineServices"/>)");
        pilot->Wait(1);
    }

    void PlayAndUpload() {
        LocalData::Nickname = std::string("Pirate");
        LocalData::AvatarLvl = 3;
        LocalData::Coins = 1200;
        LocalData::Rubies = 55;
        InventoryScript::AddToInventory(InventoryScript::DropCat(2, ItemId::kSniper, true));
        Upload();
    }
    void Upload() {
        Cloud().UploadData(LocalData::GetSerealizedSaves(), Handler::GetDeviceId());
        pilot->Wait(1);
    }
    void Download() {
        Cloud().DownloadData(Handler::GetDeviceId());
        EXPECT_TRUE(Cloud().requestInProgress);
        pilot->Wait(1);
    }
    void LoadOwnTable() {
        Handler::instance->LoadLeagueHighscores();
        pilot->Wait(2);
    }

    void Play(std::string_view script) { pilot::RunScript(*pilot, script, "script"); }

    /// Plays, uploads a save that cannot be read, reinstalls, and asks for the save on the restore screen.
    void TryToRestoreAnUnreadableSave() {
        Install();
        PlayAndUpload();
        ASSERT_TRUE(platform::ReplaceFile(Blob(), "{\"p1\":\"Pira"));
        Reinstall();
        Play("until menu restore\ntap RestoreSave\nwait 2");
    }

    static CloudSavesHandler& Cloud() { return *CloudSavesHandler::instance; }
    std::filesystem::path Blob(const std::string& suffix = "") const {
        return folder / "data-cloud/savesandroid" / (Handler::GetDeviceId() + suffix);
    }

    TempFolder folder;
    std::string settings;
    std::optional<pilot::Pilot> pilot;
    EventCount completed{CloudSavesHandler::OnRequestComplete};
};

TEST_F(CloudSaves, AReinstallOffersTheSaveAndBringsEverythingBack) {
    Install();
    EXPECT_TRUE(Cloud().cloudSaveExistChecked);
    EXPECT_FALSE(Cloud().haveSaveToLoad);
    PlayAndUpload();
    const std::string saved = LocalData::GetSerealizedSaves();
    EXPECT_EQ(platform::ReadFile(Blob("_dossier")), "Pirate,3,1200,55");
    EXPECT_FALSE(LocalData::LastCloudSaveTime->IsNever());

    Install();
    ASSERT_TRUE(Cloud().haveSaveToLoad);
    EXPECT_EQ(LocalData::Coins, 0);
    Upload();  // held back, or it would overwrite the save on offer
    LoadOwnTable();
    Download();

    EXPECT_FALSE(Cloud().haveSaveToLoad || Cloud().networkError || LocalData::NeedCloudSaveCheck);
    EXPECT_EQ(LocalData::GetSerealizedSaves(), saved);
    EXPECT_EQ(LocalData::Coins, 1200);
    EXPECT_THAT(InventoryScript::catsInventory.itemsList, testing::SizeIs(1));
    LoadOwnTable();
    EXPECT_THAT(Handler::instance->LeagueHighscorePlayers(), testing::SizeIs(12)) << "still the table of league 1";
}

TEST_F(CloudSaves, ASaveThatCannotBeUsedIsToldApartFromANetworkFailureAndChangesNothing) {
    Install();
    PlayAndUpload();
    const std::string whole = platform::ReadFile(Blob()).value();
    Install();
    const std::string fresh = LocalData::GetSerealizedSaves();

    const struct {
        std::optional<std::string> blob;
        bool online = true;
    } cases[] = {{whole.substr(0, whole.size() / 2)}, {""}, {"{}"}, {std::nullopt}, {whole, false}};
    for (const auto& [blob, online] : cases) {
        SCOPED_TRACE(online ? blob.value_or("missing") : "offline");
        ASSERT_TRUE(blob ? platform::ReplaceFile(Blob(), *blob) : std::filesystem::remove(Blob()));
        pilot->SetNetwork(online);
        LocalData::NeedCloudSaveCheck = true;
        completed.Take();
        Download();

        EXPECT_EQ(completed.Take(), 1);
        EXPECT_EQ(Cloud().saveUnreadable, online);
        EXPECT_EQ(Cloud().networkError, !online);
        EXPECT_TRUE(Cloud().haveSaveToLoad);
        EXPECT_EQ(LocalData::NeedCloudSaveCheck, !online) << "looked for again at the next start";
        EXPECT_FALSE(Cloud().requestInProgress);
        EXPECT_EQ(LocalData::GetSerealizedSaves(), fresh);
    }
}

class RestoreScreen : public CloudSaves {
protected:
    /// Plays, uploads and reinstalls, then starts the whole game and fails to download the save.
    void SetUp() override {
        Install();
        PlayAndUpload();
        Reinstall();
        Play("until menu restore");
        ASSERT_TRUE(Cloud().haveSaveToLoad);
        Play("network off\ntap RestoreSave\nwait 1\nexpect menu restore on\nnetwork on");
    }
};

TEST_F(RestoreScreen, ASecondTryClosesItOnTheRestoredGame) {
    Play("tap RestoreSave\nwait 2\nexpect menu restore off\nexpect saved nickname Pirate");
}

TEST_F(RestoreScreen, DecliningLetsTheNewGameGoOnAndOverwriteTheSave) {
    Play("tap StartAnew\nwait 1\nexpect menu restore off");
    EXPECT_FALSE(Cloud().haveSaveToLoad || Cloud().networkError);
    Upload();
    EXPECT_EQ(platform::ReadFile(Blob("_dossier")), ",1,0,0");
}

TEST_F(CloudSaves, ASaveThatCannotBeReadIsOwnedUpToAndLeavesOnlyTheWayOn) {
    TryToRestoreAnUnreadableSave();
    const auto waysOn = [] {
        std::vector<std::string> buttons;
        for (const char* button : {"StartAnew", "RestoreSave", "KeepSailing"})
            if (pilot::Reachable(Named(button))) buttons.emplace_back(button);
        return buttons;
    };
    EXPECT_THAT(waysOn(), testing::ElementsAre("KeepSailing"));
    EXPECT_TRUE(pilot::IsShown(*Named("Restore").Find("Unreadable/Text")));
    EXPECT_FALSE(pilot::IsShown(*Named("Restore").Find("Failure")));
    Play("focus off\nwait 5\nfocus on\nwait 2");
    EXPECT_THAT(waysOn(), testing::ElementsAre("KeepSailing")) << "after a time away";

    Play("tap KeepSailing\nwait 1\nexpect menu restore off\nuntil menu consent");
    EXPECT_FALSE(LocalData::NeedCloudSaveCheck || Cloud().haveSaveToLoad);
    EXPECT_NE(LocalData::Nickname.Get(), "Pirate");
}

TEST_F(CloudSaves, AGameLeftAtTheUnreadableSaveNeitherOffersItAgainNorKeepsItFromBeingReplaced) {
    TryToRestoreAnUnreadableSave();
    pilot.reset();
    pilot.emplace(pilot::PilotSettings{.dataFolder = folder / "data/"});
    Play("until menu consent\nexpect menu restore off");
    Upload();
    EXPECT_EQ(platform::ReadFile(Blob("_dossier")), ",1,0,0");
}

TEST_F(CloudSaves, WithoutANetworkNothingIsDecidedOrMarkedAsSaved) {
    Install(false);
    EXPECT_EQ(completed.Take(), 1);
    EXPECT_TRUE(Cloud().networkError && LocalData::NeedCloudSaveCheck);

    pilot->SetNetwork(true);
    Cloud().IsProfileExisting(Handler::GetDeviceId(), true);
    pilot->Wait(0.9f);
    EXPECT_TRUE(Cloud().requestInProgress);
    pilot->Wait(1);
    EXPECT_FALSE(Cloud().networkError || LocalData::NeedCloudSaveCheck);

    pilot->SetNetwork(false);
    Upload();
    EXPECT_FALSE(LocalData::CloudNameSaved);
    EXPECT_TRUE(LocalData::LastCloudSaveTime->IsNever());
}

TEST_F(CloudSaves, TheSettingsLeadToOtherServersAndTheirSecretsReachNoLog) {
    ScriptedBackend backend;
    const platform::LoopbackServer storage(
        [blobs = std::map<std::string, std::string>()](const platform::HttpRequest& request) mutable {
            if (request.method == "PUT") blobs[request.url] = request.body;
            return blobs.contains(request.url) ? platform::HttpResponse{200, blobs[request.url]}
                                               : platform::HttpResponse{404};
        });
    const std::string accessKey = platform::ToBase64(platform::SecureRandomBytes(64));
    settings = fmt::format(R"({{"servUrl": "{}", "channelKey": "{}", "channelIv": "{}",
                               "storageUrl": "{}", "storageAccount": "crew", "accessKey": "{}"}})",
                           backend.Origin(), backend.keys.key, backend.keys.iv, storage.Origin(), accessKey);
    backend.Answer(backend::kLeague, {500});

    testing::internal::CaptureStderr();
    Install();
    PlayAndUpload();
    Install();
    Download();
    LoadOwnTable();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(LocalData::Coins, 1200);
    EXPECT_FALSE(std::filesystem::exists(folder / "data-cloud"));
    EXPECT_EQ(Handler::instance->ServerTime().Year(), 2030);
    EXPECT_THAT(log, testing::HasSubstr("can't load league highscore: HTTP 500"));
    for (const std::string& secret : {accessKey, backend.keys.key, backend.keys.iv, backend.Origin()})
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(secret)));
}

}  // namespace
}  // namespace game
