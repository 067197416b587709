#include <gtest/gtest.h>

#include "engine/core/wall_clock.h"
#include "platform/cloud/folder_blob_store.h"
#include "platform/cloud/rest_blob_store.h"
#include "platform/crypto/crypto.h"
#include "platform/net/await.h"
#include "platform/net/curl_http_client.h"
#include "platform/net/loopback_server.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

TEST(FolderBlobStore, KeepsTheLatestTextInsideItsFolder) {
    const TempFolder folder;
    FolderBlobStore store(folder / "cloud");
    EXPECT_EQ(store.GetText("saves", "../../cat").Get().status, kHttpNotFound);

    EXPECT_TRUE(store.PutText("saves", "../../cat", "a long first text").Get().Ok());
    EXPECT_TRUE(store.PutText("saves", "../../cat", "second").Get().Ok());
    EXPECT_EQ(store.GetText("saves", "../../cat").Get().body, "second");
    EXPECT_FALSE(std::filesystem::exists(folder / "cat"));
}

TEST(FolderBlobStore, AnUnusableFileIsNotTakenForAMissingOne) {
    const TempFolder folder;
    std::filesystem::create_directories(folder / "saves/cat/in the way");
    FolderBlobStore store(folder.Path());
    EXPECT_EQ(store.GetText("saves", "cat").Get().status, 0);
    EXPECT_FALSE(store.PutText("saves", "cat", "text").Get().Ok());
}

// The signatures come from `openssl dgst -sha256 -hmac`.
TEST(RestBlobStore, SignsWhatItSends) {
    engine::WallClock::Use([] { return std::chrono::system_clock::from_time_t(1'000'000'000); });
    std::vector<HttpRequest> seen;
    {
        const LoopbackServer server([&](const HttpRequest& request) {
            seen.push_back(request);
            return request.method == "PUT" ? HttpResponse{kHttpCreated} : HttpResponse{kHttpOk, seen[0].body};
        });
        CurlHttpClient client;
        RestBlobStore store(server.Origin() + "/", "crew", ToBase64(std::string(64, 'k')));
        EXPECT_TRUE(Await(store.PutText("saves", "a b", "ahoy!")).Ok());
        EXPECT_EQ(Await(store.GetText("saves", "a b")).body, "ahoy!");
    }

    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].url, "/saves/a%20b");
    EXPECT_EQ(seen[0].headers["content-type"], "text/plain; charset=UTF-8");
    EXPECT_EQ(seen[0].headers["x-ms-date"], "Sun, 09 Sep 2001 01:46:40 GMT");
    EXPECT_EQ(seen[0].headers["authorization"], "SharedKey crew:xVV9Y+aSrLVa9MUlzhR8WbveaK5SkQaCm/WSofAlP+I=");
    EXPECT_EQ(seen[1].headers["authorization"], "SharedKey crew:lvAPfbAyoibmdglOO2hwklUR03qjJ3a6blnfDb2NAs8=");
}

}  // namespace
}  // namespace platform
