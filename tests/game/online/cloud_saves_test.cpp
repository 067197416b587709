/*
 * Uploads a player's save, reinstalls the game and checks what comes back, with the store in
 * order, holding damaged text, out of reach or hidden behind a foreign page. Two blobs are kept
 * per device: the snapshot, which a download restores, and a dossier with name, level, coins and
 * rubies. A check at the start decides whether a save is on offer; until that is settled and the
 * offer is taken or declined, uploads are held back. NeedCloudSaveCheck and haveSaveToLoad carry
 * that state between the steps.
 */
#include <optional>

#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "game/online/cloud_saves_handler.h"
#include "game/online/online_test.h"
#include "pilot/screen.h"
#include "pilot/targets.h"
#include "platform/crypto/crypto.h"
#include "platform/files/files.h"
#include "support/loopback_blob_store.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using Handler = BackendCommunicationHandler;

// The pilot is optional so that one test can end a run of the game and start the next on the same
// folder. The folder is declared before it and is therefore destroyed after it.
class CloudSaves : public testing::Test, protected SceneHelpers {
protected:
    /// Deletes the data folder, and readies the game for its first run.
    void Reinstall() {
        // The running game has to go before its folder does. Settings are written before the new
        // pilot starts, and a test that leaves them empty gets no settings file.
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
        // Network and flags are set before the scene is added, because the Online object starts
        // the check for an existing save; the second of waiting lets it finish.
        pilot->SetNetwork(online);
        InventoryScript::Init();
        LocalData::NeedCloudSaveCheck = true;
        CloudSavesHandler::RunExistCheck = true;
        AddScene(R"(<object name="Online" extends="OnlineServices"/>)");
        pilot->Wait(1);
    }

    void PlayAndUpload() {
        // These four values make up the dossier, Pirate,3,1200,55; the cat is kept in the snapshot
        // alone.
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
        // The text breaks off inside a JSON string, so it cannot be parsed.
        ASSERT_TRUE(platform::ReplaceFile(Blob(), "{\"p1\":\"Pira"));
        Reinstall();
        Play("until menu restore\ntap RestoreSave\nwait 2");
    }

    static CloudSavesHandler& Cloud() { return *CloudSavesHandler::instance; }
    // The store's folder lies beside data, not in it, which is why it outlives Reinstall.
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

    // Only a snapshot that the store holds is beyond help. Any other text came from somewhere else.
    const struct {
        const char* name;
        std::optional<std::string> blob;
        bool online = true;
        bool unreadable = false;
    } cases[] = {
        {"cut short", whole.substr(0, whole.size() / 2), true, true},
        {"gone", std::nullopt, true, true},
        {"empty", ""},
        {"no snapshot", "{}"},
        {"a page", "<html>Sign in to sail on</html>"},
        {"offline", whole, false},
    };
    for (const auto& [name, blob, online, unreadable] : cases) {
        SCOPED_TRACE(name);
        // remove returns true only if the file was there, so the row without a blob relies on the
        // row before it having written one.
        ASSERT_TRUE(blob ? platform::ReplaceFile(Blob(), *blob) : std::filesystem::remove(Blob()));
        pilot->SetNetwork(online);
        // Drops completions from earlier steps, so that exactly one is counted for this download.
        completed.Take();
        Download();

        EXPECT_EQ(completed.Take(), 1);
        // Exactly one of the two flags is up: saveUnreadable for the snapshot cut short or gone,
        // networkError for the rest, even for an empty blob that the store did deliver.
        EXPECT_EQ(Cloud().saveUnreadable, unreadable);
        EXPECT_EQ(Cloud().networkError, !unreadable);
        EXPECT_TRUE(Cloud().haveSaveToLoad);
        EXPECT_TRUE(LocalData::NeedCloudSaveCheck) << "offered again at the next start";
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
        // The failed try must leave the screen open; the network is back before the tests take
        // over.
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
    // An empty name, level 1 and no coins or rubies: the new game's values have replaced
    // Pirate,3,1200,55.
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
    EXPECT_EQ(engine::PlainText(Named("Restore").Find("Ribbon/Title")->Get<engine::Label>()->Markup()),
              "A Soggy Logbook");
    EXPECT_TRUE(pilot::IsShown(*Named("Restore").Find("Unreadable/Text")));
    EXPECT_FALSE(pilot::IsShown(*Named("Restore").Find("Failure")));
    Play("focus off\nwait 5\nfocus on\nwait 2");
    EXPECT_THAT(waysOn(), testing::ElementsAre("KeepSailing")) << "after a time away";

    Play("tap KeepSailing\nwait 1\nexpect menu restore off\nuntil menu consent");
    EXPECT_FALSE(LocalData::NeedCloudSaveCheck || Cloud().haveSaveToLoad);
    EXPECT_NE(LocalData::Nickname.Get(), "Pirate");
}

TEST_F(CloudSaves, AGameLeftAtTheUnreadableSaveOffersItAgainAndKeepsItUntilThePlayerLetsItGo) {
    TryToRestoreAnUnreadableSave();
    // Ends the game without a choice and, unlike Reinstall, keeps its data folder, so the pending
    // check is still on record.
    pilot.reset();
    pilot.emplace(pilot::PilotSettings{.dataFolder = folder / "data/"});
    Play("until menu restore");
    // Held back while the offer stands, as the unchanged dossier shows; after KeepSailing the same
    // call overwrites it.
    Upload();
    EXPECT_EQ(platform::ReadFile(Blob("_dossier")), "Pirate,3,1200,55");

    Play("tap RestoreSave\nwait 2\ntap KeepSailing\nuntil menu consent");
    Upload();
    EXPECT_EQ(platform::ReadFile(Blob("_dossier")), ",1,0,0");
}

TEST_F(CloudSaves, WhateverTheStoreHoldsAsTheDossierLeadsAPlayerPastTheFirstFightToTheSave) {
    Install();
    PlayAndUpload();
    // Each would come again at every start.
    for (const char* dossier : {"Pirate,3,1200,lots", "", "<html>Sign in to sail on</html>"}) {
        SCOPED_TRACE(dossier);
        // The snapshot stays whole and only the dossier is spoiled. Its text must not decide
        // whether the save is offered, and the values restored below come from the snapshot.
        ASSERT_TRUE(platform::ReplaceFile(Blob("_dossier"), dossier));
        Reinstall();
        Play(
            "set quickfight_tutr_complete bool true\nuntil menu restore\ntap RestoreSave\nwait 2\n"
            "expect menu restore off\nuntil menu consent");
        EXPECT_EQ(LocalData::Nickname.Get(), "Pirate");
        EXPECT_EQ(LocalData::Coins, 1200);
        EXPECT_THAT(InventoryScript::catsInventory.itemsList, testing::SizeIs(1));
    }
}

TEST_F(CloudSaves, WithoutANetworkNothingIsDecidedOrMarkedAsSaved) {
    Install(false);
    EXPECT_EQ(completed.Take(), 1);
    EXPECT_TRUE(Cloud().networkError && LocalData::NeedCloudSaveCheck);

    pilot->SetNetwork(true);
    Cloud().IsProfileExisting(Handler::GetDeviceId(), true);
    // The check is still running 0.9 seconds after the call and done by 1.9, so a shorter wait
    // would read undecided flags.
    pilot->Wait(0.9f);
    EXPECT_TRUE(Cloud().requestInProgress);
    pilot->Wait(1);
    EXPECT_FALSE(Cloud().networkError || LocalData::NeedCloudSaveCheck);

    pilot->SetNetwork(false);
    // A failed upload sets neither mark of success, so the game still knows that nothing has been
    // stored.
    Upload();
    EXPECT_FALSE(LocalData::CloudNameSaved);
    EXPECT_TRUE(LocalData::LastCloudSaveTime->IsNever());
}

TEST_F(CloudSaves, TheSettingsLeadToOtherServersAndTheirSecretsReachNoLog) {
    ScriptedBackend backend;
    const LoopbackBlobStore storage;
    // A key made anew in each run, so finding it in the log can only mean that the game wrote it
    // there.
    const std::string accessKey = platform::ToBase64(platform::SecureRandomBytes(64));
    // Doubled braces are literal ones to fmt. Install writes this text as settings.json, again
    // after each reinstall.
    settings = fmt::format(R"({{"servUrl": "{}", "channelKey": "{}", "channelIv": "{}",
                               "storageUrl": "{}", "storageAccount": "crew", "accessKey": "{}"}})",
                           backend.Origin(), backend.keys.key, backend.keys.iv, storage.Origin(), accessKey);
    // The failing league request puts a line in the log, which shows further down that the capture
    // worked and that the secrets' absence means something.
    backend.Answer(backend::kLeague, {500});

    testing::internal::CaptureStderr();
    Install();
    PlayAndUpload();
    Install();
    Download();
    LoadOwnTable();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(LocalData::Coins, 1200);
    // The local store next to the data folder does not exist, so the save went to the storage
    // server.
    EXPECT_FALSE(std::filesystem::exists(folder / "data-cloud"));
    EXPECT_EQ(Handler::instance->ServerTime().Year(), 2030);
    EXPECT_THAT(log, testing::HasSubstr("can't load league highscore: HTTP 500"));
    for (const std::string& secret : {accessKey, backend.keys.key, backend.keys.iv, backend.Origin()})
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(secret)));
}

/// A blob store on the network, where something else may answer in its place.
class CloudSavesBehindAStranger : public CloudSaves, public testing::WithParamInterface<LoopbackBlobStore::InTheWay> {
protected:
    CloudSavesBehindAStranger() {
        // The store is constructed before this body runs, so its origin is known, and the settings
        // are ready before the first Install writes them.
        settings = fmt::format(R"({{"storageUrl": "{}", "storageAccount": "crew", "accessKey": "{}"}})", store.Origin(),
                               platform::ToBase64(std::string(64, 'k')));
    }

    /// What the store holds for this device.
    std::optional<std::string> Stored(const std::string& suffix = "") {
        return store.Blob("savesandroid/" + Handler::GetDeviceId() + suffix);
    }
    void Stranger(bool inTheWay) { store.PutInTheWay(inTheWay ? GetParam() : LoopbackBlobStore::InTheWay::Nothing); }
    /// Installs while the stranger answers, which decides nothing, then checks again once the store answers.
    void InstallBehindTheStranger() {
        Stranger(true);
        Install();
        ExpectUndecided();
        EXPECT_FALSE(Cloud().haveSaveToLoad || Cloud().cloudSaveExistChecked);
        Stranger(false);
        // The check at the start was spent on the stranger, so a new one has to be asked for.
        Cloud().IsProfileExisting(Handler::GetDeviceId(), true);
        pilot->Wait(2);
    }
    /// Nothing was decided: the connection message shows, and no upload may overwrite a save that may exist.
    static void ExpectUndecided() {
        EXPECT_TRUE(Cloud().networkError && LocalData::NeedCloudSaveCheck);
        EXPECT_FALSE(Cloud().saveUnreadable);
    }

    LoopbackBlobStore store;
};

TEST_P(CloudSavesBehindAStranger, DecidesNothingAndTheRealSaveComesBackWhole) {
    // A first install on a device without a save.
    InstallBehindTheStranger();
    EXPECT_FALSE(LocalData::NeedCloudSaveCheck || Cloud().haveSaveToLoad);

    // The first upload finds the store busy, the second meets the stranger: the dossier still has to go up first.
    store.Fail();
    // Three uploads in a row: the first two fail and leave both marks unset, and the third sends
    // dossier and snapshot.
    PlayAndUpload();
    Stranger(true);
    Upload();
    EXPECT_FALSE(LocalData::CloudNameSaved);
    EXPECT_TRUE(LocalData::LastCloudSaveTime->IsNever());
    Stranger(false);
    Upload();
    EXPECT_EQ(Stored("_dossier"), "Pirate,3,1200,55");
    EXPECT_EQ(Stored(), LocalData::GetSerealizedSaves());

    // A reinstall, whose check and download meet the stranger before the store.
    InstallBehindTheStranger();
    ASSERT_TRUE(Cloud().haveSaveToLoad);
    Stranger(true);
    Download();
    ExpectUndecided();
    EXPECT_TRUE(Cloud().haveSaveToLoad);
    EXPECT_EQ(LocalData::Coins, 0);
    Stranger(false);
    Download();
    EXPECT_EQ(LocalData::GetSerealizedSaves(), Stored());

    // A later snapshot that meets the stranger is not taken for uploaded, and the next one goes up.
    const DateTime restored = LocalData::LastCloudSaveTime.Get();
    LocalData::Coins = 1500;
    Stranger(true);
    Upload();
    // The time of the last save is the yardstick: unchanged after a failed upload, changed after
    // one that the store took.
    EXPECT_EQ(LocalData::LastCloudSaveTime.Get(), restored);
    Stranger(false);
    Upload();
    EXPECT_NE(LocalData::LastCloudSaveTime.Get(), restored);
    const std::string saved = LocalData::GetSerealizedSaves();
    EXPECT_EQ(Stored(), saved);

    // One more reinstall shows that the 1500 coins, and not the 1200 restored before, are what the
    // store now gives back.
    Install();
    ASSERT_TRUE(Cloud().haveSaveToLoad);
    Download();
    EXPECT_EQ(LocalData::GetSerealizedSaves(), saved);
}

INSTANTIATE_TEST_SUITE_P(, CloudSavesBehindAStranger,
                         testing::Values(LoopbackBlobStore::InTheWay::SignInPage,
                                         LoopbackBlobStore::InTheWay::ProxyNotFoundPage),
                         [](const auto& info) { return testing::PrintToString(info.param); });

}  // namespace
}  // namespace game
