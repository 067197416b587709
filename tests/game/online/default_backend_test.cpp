/*
 * Drives DefaultBackend with encrypted form posts and compares the decrypted answers, then checks
 * the rewriting that turns a league answer's short names back into full ones. Ask builds a new
 * backend on the same ships file for each request, so an uploaded ship reaches a later league
 * request only through that file. A reply that cannot be decrypted comes back marked as plain,
 * which tells refusals from encrypted answers.
 */
#include "game/online/default_backend.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/wall_clock.h"
#include "support/temp_folder.h"

namespace game {
namespace {

class DefaultBackendTest : public testing::Test {
protected:
    /// Starts the backend anew each time, so whatever it remembers has been through its file.
    std::string Ask(const backend::Endpoint& endpoint, std::string_view json) {
        const auto request = platform::FormPost(std::string(endpoint.path), "params", keys.Encrypt(json));
        const std::string body = DefaultBackend(keys, folder / "ships.json").Handle(request).body;
        return keys.Decrypt(body).value_or("plain: " + body);
    }

    void Upload(std::string_view device, int league, int strength) {
        constexpr auto kForm = R"({{"userData":{{"DeviceId":"{}","Lvl":{},"Strenth":{},"Shield":true}},"ver":124}})";
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_EQ(Ask(backend::kFightResult, fmt::format(kForm, device, league, strength)), "ok");
    }

    TempFolder folder;
    backend::ChannelKeys keys = backend::ChannelKeys::Random();
};

TEST_F(DefaultBackendTest, TellsEvenAnOldBuildTheTimeAndTheLowestVersion) {
    engine::WallClock::Use([] { return std::chrono::system_clock::from_time_t(1'000'000'000); });
    // The time is given to version 1 as well, while a league request from version 123 is refused.
    EXPECT_EQ(Ask(backend::kServerTime, R"({"ver":1})"), "2001-09-09T01:46:40Z|124");
}

TEST_F(DefaultBackendTest, ALeagueHoldsTheLatestShipOfEachOtherDeviceStrongestFirst) {
    Upload("me", 2, 50);
    Upload("weak", 2, 10);
    Upload("strong", 2, 5);
    Upload("strong", 2, 90);
    Upload("promoted", 2, 70);
    Upload("promoted", 3, 70);

    // Of the two uploads from "strong" the later counts, 90 and not 5. "promoted" has moved to
    // league 3, and "me" is left out as the device that asks, so 90 and 10 remain.
    EXPECT_EQ(Ask(backend::kLeague, R"({"league":2,"deviceId":"me","ver":124,"prestige":0})"),
              R"([{"A":"strong","Lvl":2,"Strenth":90,"O":¿},{"A":"weak","Lvl":2,"Strenth":10,"O":¿}])");
}

TEST_F(DefaultBackendTest, RefusesWhatItCannotServe) {
    const struct {
        backend::Endpoint endpoint;
        std::string json, refusal;
    } cases[] = {
        {backend::kServerTime, "not JSON", "invalid request"},
        {backend::kServerTime, R"({"ver":"124"})", "invalid request"},
        {backend::kLeague, R"({"league":0,"deviceId":"me","ver":124})", "invalid request"},
        {backend::kLeague, R"({"league":1,"ver":124})", "invalid request"},
        {backend::kLeague, R"({"league":1,"deviceId":"me","ver":123})", "ver isnt supported"},
        {backend::kFightResult, R"({"userData":[],"ver":124})", "invalid request"},
        {backend::kFightResult, R"({"userData":{},"ver":123})", "ver isnt supported"},
    };
    for (const auto& [endpoint, json, refusal] : cases) EXPECT_EQ(Ask(endpoint, json), "plain: " + refusal) << json;
}

TEST(ReconstructJSONAnsw, RewritesNamesAndBareValuesButNeverTexts) {
    // A short name is rewritten only as a key, so the value "A" stays. An escaped quote does not
    // end a text, numbers that are not finite or overflow a double become {}, and a text that is
    // cut off is copied as it is.
    const struct {
        std::string answer, players;
    } cases[] = {
        {R"([{"U":1.5,"u" : -1,"D":[¿,¡],"Lvl":2}])",
         R"([{"RarityBonus":1.5,"RarityCatTypeBonus" : -1,"ShipActiveSlots":[true,false],"Lvl":2}])"},
        {R"([{"B":"A"},{"B":"¿Qué? ¡Sí!"}])", R"([{"NickName":"A"},{"NickName":"¿Qué? ¡Sí!"}])"},
        {R"([{"B":"\"A\":¿\\","O":¡}])", R"([{"NickName":"\"A\":¿\\","Shield":false}])"},
        {R"([{"H":[NaN,-Infinity,1e999,1E-2]}])", R"([{"ItemsDmg":[{},{},{},1E-2]}])"},
        {R"([{"B":"cut \)", R"([{"NickName":"cut \)"},
    };
    for (const auto& [answer, players] : cases) EXPECT_EQ(backend::ReconstructJSONAnsw(answer), players);
}

}  // namespace
}  // namespace game
