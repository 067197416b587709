/*
 * Puts texts into both blob stores and gets them back, the folder store in a temporary folder and
 * the REST store over HTTP from loopback servers. The folder store's answers are read at once,
 * while those of the REST store need Await, which polls the client until they are there.
 * Throughout, Missing is kept apart from Failed, so that trouble on the way is not taken for a
 * blob that does not exist.
 */
#include <gtest/gtest.h>

#include "engine/core/wall_clock.h"
#include "platform/cloud/folder_blob_store.h"
#include "platform/cloud/rest_blob_store.h"
#include "platform/crypto/crypto.h"
#include "platform/net/await.h"
#include "platform/net/curl_http_client.h"
#include "platform/net/loopback_server.h"
#include "support/loopback_blob_store.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using enum BlobAnswer::Outcome;

TEST(FolderBlobStore, KeepsTheLatestTextInsideItsFolder) {
    const TempFolder folder;
    // From cloud/saves the name "../../cat" would lead to `cat` beside `cloud`, which is where the
    // last check looks.
    FolderBlobStore store(folder / "cloud");
    EXPECT_EQ(store.GetText("saves", "../../cat").Get().outcome, Missing);

    EXPECT_EQ(store.PutText("saves", "../../cat", "a long first text").Get().outcome, Stored);
    // The second text is shorter, so remains of the first would show if the file were not cut.
    EXPECT_EQ(store.PutText("saves", "../../cat", "second").Get().outcome, Stored);
    EXPECT_EQ(store.GetText("saves", "../../cat").Get().text, "second");
    EXPECT_FALSE(std::filesystem::exists(folder / "cat"));
}

TEST(FolderBlobStore, AnUnusableFileIsNotTakenForAMissingOne) {
    const TempFolder folder;
    // A folder with something in it stands where the blob's file would be, so it can be neither
    // read as a text nor simply replaced.
    std::filesystem::create_directories(folder / "saves/cat/in the way");
    FolderBlobStore store(folder.Path());
    EXPECT_EQ(store.GetText("saves", "cat").Get().outcome, Failed);
    EXPECT_EQ(store.PutText("saves", "cat", "text").Get().outcome, Failed);
}

// The signatures come from `openssl dgst -sha256 -hmac`.
TEST(RestBlobStore, SignsWhatItSends) {
    // The date is sent and signed, so the clock must stand still for the signatures to be the same
    // on each run.
    engine::WallClock::Use([] { return std::chrono::system_clock::from_time_t(1'000'000'000); });
    std::vector<HttpRequest> seen;
    {
        const LoopbackServer server([&](const HttpRequest& request) {
            seen.push_back(request);
            // A GET is answered with the body of the first request, so the PUT has to come first.
            return request.method == "PUT" ? LoopbackBlobStore::Answer(kHttpCreated)
                                           : LoopbackBlobStore::Answer(kHttpOk, seen[0].body);
        });
        CurlHttpClient client;
        // The origin's extra slash must not show up doubled in the request's path, and the key is
        // handed over in Base64.
        RestBlobStore store(server.Origin() + "/", "crew", ToBase64(std::string(64, 'k')));
        EXPECT_EQ(Await(store.PutText("saves", "a b", "ahoy!")).outcome, Stored);
        EXPECT_EQ(Await(store.GetText("saves", "a b")).text, "ahoy!");
    }

    // The checks below index both requests, so the test must end here if one is lacking.
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].url, "/saves/a%20b");
    EXPECT_EQ(seen[0].headers["content-type"], "text/plain; charset=UTF-8");
    EXPECT_EQ(seen[0].headers["x-ms-date"], "Sun, 09 Sep 2001 01:46:40 GMT");
    EXPECT_EQ(seen[0].headers["authorization"], "SharedKey crew:xVV9Y+aSrLVa9MUlzhR8WbveaK5SkQaCm/WSofAlP+I=");
    EXPECT_EQ(seen[1].headers["authorization"], "SharedKey crew:lvAPfbAyoibmdglOO2hwklUR03qjJ3a6blnfDb2NAs8=");
}

TEST(RestBlobStore, TakesOnlyTheStoresOwnAnswersAtTheirWord) {
    using enum LoopbackBlobStore::InTheWay;
    const struct {
        const char* name;
        LoopbackBlobStore::InTheWay inTheWay;
        bool busy;
        BlobAnswer::Outcome found, missing, put;
    } cases[] = {
        {"the store", Nothing, false, Found, Missing, Stored},
        {"the busy store", Nothing, true, Failed, Failed, Failed},
        {"a sign-in page", SignInPage, false, Failed, Failed, Failed},
        {"a proxy's not-found page", ProxyNotFoundPage, false, Failed, Failed, Failed},
    };
    CurlHttpClient client;
    for (const auto& [name, inTheWay, busy, found, missing, put] : cases) {
        SCOPED_TRACE(name);
        LoopbackBlobStore server;
        server.SetBlob("saves/kept", "ahoy!");
        server.PutInTheWay(inTheWay);
        // Three requests follow, two gets and a put, and each has to fail; another request would
        // need a higher count.
        if (busy) server.Fail(3);
        RestBlobStore store(server.Origin(), "crew", ToBase64(std::string(64, 'k')));

        const BlobAnswer kept = Await(store.GetText("saves", "kept"));
        EXPECT_EQ(kept.outcome, found);
        if (found == Found) {
            EXPECT_EQ(kept.text, "ahoy!");
        }
        EXPECT_EQ(Await(store.GetText("saves", "never")).outcome, missing);
        EXPECT_EQ(Await(store.PutText("saves", "new", "text")).outcome, put);
        // This asks the server itself, so a put may claim Stored only if the text has arrived.
        EXPECT_EQ(server.Blob("saves/new").has_value(), put == Stored);
    }
}

}  // namespace
}  // namespace platform
