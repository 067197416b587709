/*
 * Covers the league tables from the request to the backend up to promotion, with ScriptedBackend
 * giving the answers and the game's handler asking for them. A table is loaded, stripped of
 * unsound ships, filled up with generated bots and kept until CleanPrevLeague drops it. Further
 * tests follow a ship's upload, the step into the next league, the prizes, and the ships that the
 * game makes up itself. LoadOwnTable hands out the handler's own list, so a reference to it shows
 * later changes.
 */
#include <algorithm>

#include "game/modes/map_scene_manager.h"
#include "game/online/default_backend.h"
#include "game/online/online_test.h"
#include "game/online/opponents.h"
#include "game/state/constants.h"
#include "game/state/json.h"
#include "platform/store/key_value_store.h"

namespace game {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Makes a sound ship with one active slot and a cat in it, since a slot has to be filled exactly
// when it is active. The DeviceId is what keeps it from being taken for a bot.
ShipSetupData Rival(std::string name, unsigned strength = 1) {
    ShipSetupData ship{.DeviceId = "rival", .NickName = std::move(name), .Strenth = strength};
    ship.ShipActiveSlots[0] = true;
    ship.SetItemInSlot(0, {.tier = 0, .catData = {.id = ItemId::kTorpedo}});
    return ship;
}

/// The names of the ships that are not bots.
std::vector<std::string> Rivals(const std::vector<ShipSetupData>& table) {
    std::vector<std::string> names;
    for (const ShipSetupData& ship : table)
        if (!ship.DeviceId.empty()) names.push_back(ship.NickName);
    return names;
}

class Leagues : public OnlineTest {
protected:
    // Sends the ships in the short notation of the real answers, so the game has to expand them
    // before it can parse them.
    void Offer(const std::vector<ShipSetupData>& ships) {
        server.AnswerEncrypted(backend::kLeague, backend::ShortenShips(ToJson(ships)));
    }
    void Preview(int league) {
        Backend().LoadLeaguePreview(league);
        // Two seconds, because the outcome of a load is held back for about one.
        pilot.Wait(2);
    }

    ScriptedBackend server;
};

TEST_F(Leagues, AShortTableIsFilledWithBotsAndSortedWithEqualsInOrder) {
    LocalData::AvatarLvl = 16;
    LocalData::Prestige = 2;
    std::vector<ShipSetupData> ships;
    for (char name = 'A'; name <= 'Z'; ++name) ships.push_back(Rival({name}, 7));
    Offer(ships);

    const auto& table = LoadOwnTable();
    EXPECT_THAT(server.TakeRequests(backend::kLeague),
                ElementsAre(R"({"league":15,"deviceId":")" + Handler::GetDeviceId() + R"(","ver":124,"prestige":2})"));
    // The 26 rivals leave 12 of the 38 places to bots.
    ASSERT_THAT(table, SizeIs(38));
    EXPECT_TRUE(std::ranges::is_sorted(table, std::greater(), &ShipSetupData::Strenth));
    // All rivals have strength 7, so A to Z stay in this order only if the sort is stable.
    EXPECT_EQ(Rivals(table), Rivals(ships));
    EXPECT_EQ(table.back(), ships.back());
    EXPECT_EQ(FromJson<LoadedPlayers>(LocalData::CurrentLeaguePlayers.Get())->players, table);
}

TEST_F(Leagues, AFullTableKeepsTheBackendsOrderAndTheLeaguesSize) {
    // Seven ships compete for six places. The strengths are out of order on purpose: the table
    // must not be sorted, and "g" is dropped for coming last although it is the strongest.
    Offer({Rival("a", 1), Rival("b", 6), Rival("c", 2), Rival("d", 5), Rival("¿e?", 3), Rival("f", 4), Rival("g", 7)});
    EXPECT_THAT(Rivals(LoadOwnTable()), ElementsAre("a", "b", "c", "d", "¿e?", "f"));
}

TEST_F(Leagues, AHostileShipGivesWayToABot) {
    // Each case damages one field of an otherwise sound ship: an index or number out of range, a
    // missing key, a list of the wrong length, a wrong type or a broken text. 4294967296 is one
    // more than 32 unsigned bits hold; 1e39 fits a double but not a float, and 1e999 fits neither.
    const struct {
        std::string sound, hostile;
    } cases[] = {
        {R"("C":0)", R"("C":3)"},
        {R"("C":0)", R"("C":-1)"},
        {R"("C":0)", R"("C":1000)"},
        {R"("C":0,)", ""},
        {R"("j":0)", R"("j":15)"},
        {R"("N":0)", R"("N":-1)"},
        {R"("F":[1000)", R"("F":[1005)"},
        {R"("F":[1000)", R"("F":[1)"},
        {R"("F":[1000)", R"("F":[990000)"},
        {R"("G":[0)", R"("G":[-1)"},
        {R"("L":[0)", R"("L":[11)"},
        {R"("G":[0)", R"("G":[4294967296)"},
        {R"("D":[¿,)", R"("D":[)"},
        {R"("K":[)", R"("K":[1,)"},
        {R"("H":[1.0)", R"("H":[NaN)"},
        {R"("H":[1.0)", R"("H":[null)"},
        {R"("E":1.0)", R"("E":1e999)"},
        {R"("E":1.0)", R"("E":1e39)"},
        {R"("E":1.0)", R"("E":"1")"},
        {R"("ID":0)", R"("ID":-1)"},
        {R"("Strenth":1)", R"("Strenth":-Infinity)"},
        {R"("B":"hostile")", "\"B\":\"\xff\""},
        {R"("B":"hostile")", R"("B":"\ud83d")"},
        {R"("B":"hostile")", "\"B\":\"new\nline\""},
    };
    const std::string honest = backend::ShortenShips(ToJson(Rival("honest")));
    for (const auto& [sound, hostile] : cases) {
        SCOPED_TRACE(sound + " -> " + hostile);
        std::string ship = backend::ShortenShips(ToJson(Rival("hostile")));
        // If the sound fragment is not in the ship, find returns npos and replace throws, so no
        // case can pass without having changed anything.
        ship.replace(ship.find(sound), sound.size(), hostile);
        // The 7, null and [] are no ships at all. They have to be skipped as well, without costing
        // the honest ship its place.
        server.AnswerEncrypted(backend::kLeague, fmt::format("[{},7,null,[],{}]", ship, honest));
        // Without this the table of the previous case would still count as loaded, and the new
        // answer would not be asked for.
        Handler::CleanPrevLeague();
        EventCount loaded(Handler::OnLeagueHighscoreLoad);

        const auto& table = LoadOwnTable();
        EXPECT_EQ(loaded.Take(), 1);
        // A bad ship costs only its own place; the load as a whole still succeeds.
        EXPECT_TRUE(Backend().LeagueHighscoreLoadedOk());
        EXPECT_THAT(table, SizeIs(6));
        EXPECT_THAT(Rivals(table), ElementsAre("honest"));
    }
}

TEST_F(Leagues, ATableIsAskedForOnceAndNeverReportedWithinASecond) {
    LoadOwnTable();
    EventCount loaded(Handler::OnLeagueHighscoreLoad);
    // The table is already there, so these two calls send nothing. They still report one outcome
    // between them, and not before a second has passed.
    Backend().LoadLeagueHighscores();
    Backend().LoadLeagueHighscores();
    pilot.Wait(0.9f);
    EXPECT_TRUE(Backend().IsLeagueHighscoreLoading());
    pilot.Wait(2);
    EXPECT_EQ(loaded.Take(), 1);
    // This is the request of the first LoadOwnTable, which nobody has taken yet.
    EXPECT_THAT(server.TakeRequests(backend::kLeague), SizeIs(1));

    // Only the latest preview is kept: the second 5 is answered from it, but the 5 after 16 has to
    // be requested again.
    for (const int league : {5, 5, 16, 5}) Preview(league);
    EXPECT_THAT(server.TakeRequests(backend::kLeague),
                ElementsAre(HasSubstr(R"("league":5,)"), HasSubstr(R"("league":16,)"), HasSubstr(R"("league":5,)")));
    EXPECT_THAT(Backend().OtherLeaguePreviewPlayers(), SizeIs(16));
    // The preview has a list of its own and leaves the player's table as it was.
    EXPECT_THAT(Backend().LeagueHighscorePlayers(), SizeIs(6));
}

TEST_F(Leagues, WithoutTheTimeThereIsNoOwnTable) {
    EventCount loaded(Handler::OnLeagueHighscoreLoad);
    // The own table needs the server's time first. When that fails, the load ends in an error and
    // no league request goes out, and even this error is held back for the usual second.
    server.Answer(backend::kServerTime, {500});
    Backend().LoadLeagueHighscores();
    pilot.Wait(0.9f);
    EXPECT_TRUE(Backend().IsLeagueHighscoreLoading());
    pilot.Wait(10);

    EXPECT_EQ(loaded.Take(), 1);
    EXPECT_TRUE(Backend().LeagueHighscoreLoadingError());
    EXPECT_THAT(server.TakeRequests(backend::kLeague), SizeIs(0));
}

TEST_F(Leagues, ALoadUnderWayFollowsThePlayerToAnotherLeague) {
    // With the clock already set, the load does not have to wait for the time before it can ask
    // for the league.
    SyncClock();
    Backend().LoadLeagueHighscores();
    // No frame passes between the start of the load and the change of league, so the first load is
    // still under way when its league is out of date.
    LocalData::AvatarLvl = 3;
    Handler::CleanPrevLeague();
    EXPECT_THAT(LoadOwnTable(), testing::AllOf(SizeIs(12), Each(testing::Field(&ShipSetupData::Lvl, 3))));
}

TEST_F(Leagues, AShipIsUploadedOnlyAfterAChange) {
    ShipSetupData ship = Rival("me");
    for (int fight = 0; fight < 2; ++fight) {
        Backend().PostFightResults(ship);
        pilot.Wait(kMoment);
    }
    // The upload carries this device's id in place of the one in the ship that was posted. The
    // second post of the same ship adds no request.
    ship.DeviceId = Handler::GetDeviceId();
    EXPECT_THAT(server.TakeRequests(backend::kFightResult),
                ElementsAre(R"({"userData":)" + ToJson(ship) + R"(,"ver":124})"));
}

TEST_F(Leagues, AShipChangedWhileItIsUploadedGoesUpAgainAfterTheNextFight) {
    LocalData::PlayerShipSetup = Rival("me");
    LocalData::ShipSetupChanged = true;
    Backend().PostFightResults(LocalData::PlayerShipSetup.Get());
    // One step starts the upload but leaves its answer outstanding, which opens the gap for the
    // change below.
    pilot.Step();
    // The shipyard, before the answer comes.
    LocalData::PlayerShipSetup.Edit(
        [](ShipSetupData& ship) { ship.SetItemInSlot(0, {.catData = {.id = ItemId::kSniper}}); });
    LocalData::ShipSetupChanged = true;
    pilot.Wait(kMoment);
    // The answer confirms the ship as it was sent, so it must not clear the mark that the later
    // change has set.
    EXPECT_TRUE(LocalData::ShipSetupChanged);

    Backend().PostFightResults(LocalData::PlayerShipSetup.Get());
    pilot.Wait(kMoment);
    EXPECT_FALSE(LocalData::ShipSetupChanged);
    ShipSetupData changed = LocalData::PlayerShipSetup.Get();
    changed.DeviceId = Handler::GetDeviceId();
    const std::vector<std::string> uploads = server.TakeRequests(backend::kFightResult);
    ASSERT_THAT(uploads, SizeIs(2));
    EXPECT_THAT(uploads.back(), HasSubstr(ToJson(changed)));
}

TEST_F(Leagues, AShipTravelsThroughTheDefaultBackendToAnotherDevice) {
    // The order of these three matters: host calls backend by reference, so backend has to be
    // destroyed after it.
    DefaultBackend backend(server.keys, folder / "ships.json");
    const platform::LoopbackServer host([&](const platform::HttpRequest& request) { return backend.Handle(request); });
    // From here on the game talks to this host instead of the fixture's server, under the same
    // keys.
    const BackendChannel channel(host.Origin(), server.keys);
    ShipSetupData ship = GeneratePlayer(1);
    // A quote, a backslash, ¡ and Cyrillic letters: characters that JSON has to escape or that the
    // short notation uses for its own values.
    ship.NickName = "\"¡Кот\\";
    Backend().PostFightResults(ship);
    EXPECT_THAT(Rivals(LoadOwnTable()), SizeIs(0));

    // The id has to be read before the next line replaces it, because the backend has filed the
    // ship under the old one.
    ship.DeviceId = Handler::GetDeviceId();
    // With another stored id the same game passes for a second device, which may see the ship that
    // the first one did not get back.
    platform::KeyValueStore::Get().SetText("device_id", "another device");
    Handler::CleanPrevLeague();
    EXPECT_THAT(LoadOwnTable(), testing::Contains(ship));
}

TEST_F(Leagues, TheTopPlaceLeadsToTheBottomOfTheNextLeague) {
    const struct {
        int league, place, slots, pack;
        bool matrixTutor;
    } cases[] = {{2, 11, 2, -1, false},
                 {3, 13, 3, -1, false},
                 {4, 15, 3, -1, false},
                 {5, 17, 4, -1, false},
                 {6, 19, 4, 0, true}};
    // The rounds build on each other: each starts in the league that the one before has reached,
    // so the rows cannot be reordered.
    for (const auto [league, place, slots, pack, matrixTutor] : cases) {
        SCOPED_TRACE(league);
        LoadOwnTable();
        // Called for its effect alone: if the old league's rewards were kept past the promotion,
        // the last check of the round would show it.
        Backend().RewardsInLeague();
        LocalData::CurrentPlaceInLeague = 1;
        LocalData::CurrentVisibleSpecPack = 0;
        LocalData::WinsInLeague = 6;
        Handler::CheckStarsGoal();
        // The second call must do nothing, or the player would rise two leagues at once.
        Handler::CheckStarsGoal();

        EXPECT_EQ(LocalData::AvatarLvl, league);
        // The player starts one place below the other ships. League 3 has 12 of them, so the place
        // is 13.
        EXPECT_EQ(LocalData::CurrentPlaceInLeague, place);
        EXPECT_EQ(LocalData::MaxSlotsCount, slots);
        EXPECT_EQ(LocalData::CurrentVisibleSpecPack, pack);
        EXPECT_EQ(LocalData::ShowDmgMatrixTutor, matrixTutor);
        EXPECT_EQ(LocalData::PrevLeagueResultNumb, league - 1);
        EXPECT_EQ(LocalData::WinsInLeague, 0);
        // Resets the flag as it reads it, so that the next round cannot pass on this one's value.
        EXPECT_TRUE(std::exchange(MapSceneManager::mustShowLeagueEnd, false));
        EXPECT_THAT(Backend().LeagueHighscorePlayers(), SizeIs(0));
        EXPECT_EQ(Backend().RewardsInLeague().at(1).rubies, Handler::LoadInLeagueRewards(league).at(1).rubies);
    }
}

TEST_F(Leagues, EveryLeagueHasPrizesWithinReach) {
    for (int league = 1; league <= kMaxLeague; ++league) {
        const InLeagueRewards rewards = Handler::LoadInLeagueRewards(league);
        EXPECT_TRUE(rewards.contains(1)) << league;
        for (const auto& [place, reward] : rewards) {
            // A prize for the last place or beyond it would fail here.
            EXPECT_LT(place, Constants::PlacesInLeague(league)) << league;
            EXPECT_TRUE(reward.coins > 0 || reward.rubies > 0 || reward.item == "cat" || reward.item == "hull")
                << "league " << league << ", place " << place;
        }
    }
}

TEST_F(Leagues, BotsAreSoundAndGentleOnABeginner) {
    for (const int playersLeague : {1, 9}) {
        LocalData::AvatarLvl = playersLeague;
        LocalData::MaxSlotsCount = 4;
        bool anyGadget = false, anySturdyHull = false;
        for (int roll = 0; roll < 320; ++roll) {
            // Runs through the leagues from 1 to kMaxLeague again and again, so both players meet
            // bots of every league.
            const ShipSetupData bot = GeneratePlayer(roll % kMaxLeague + 1);
            ASSERT_TRUE(bot.IsValid());
            EXPECT_THAT(bot.NickName, testing::MatchesRegex("[aeiouy]?([^aeiouy][aeiouy]){2,4}[^aeiouy]?"));
            EXPECT_THAT(bot.ShipTier, testing::AnyOf(std::min(bot.Lvl, kMaxTier), std::min(bot.Lvl - 1, kMaxTier)));
            EXPECT_GT(bot.Strenth, 0u);
            anySturdyHull |= bot.ShipHpFromNominal > 0.9f;
            for (int slot = 0; slot < kShipSlotCount; ++slot) {
                // A slot is active exactly when it holds an item.
                EXPECT_NE(bot.GetItemInSlot(slot).IsEmpty(), bot.ShipActiveSlots[slot]);
                anyGadget |= bot.GetItemInSlot(slot).IsGadget();
            }
        }
        // The bots are random. For the player in league 9 one gadget and one sturdy hull among the
        // 320 are enough, while the beginner must not meet a single one.
        EXPECT_EQ(anyGadget, playersLeague > 1);
        EXPECT_EQ(anySturdyHull, playersLeague > 1);
    }
}

TEST_F(Leagues, TheCounterTutorialsOpponentBeatsThePlayersHullAndShrugsOffItsCats) {
    ShipSetupData player{.ShipId = ItemId::kAirship, .ShipActiveSlots = {true, true, true, false}};
    const int cats[] = {ItemId::kTorpedo, ItemId::kSniper, ItemId::kCannon, ItemId::kHarpoon};
    // The harpoon goes into the fourth slot, which is not active. It must not count as a cat that
    // the player can use, and this is what leaves the boat as the hull to choose.
    for (int slot = 0; slot < kShipSlotCount; ++slot)
        player.SetItemInSlot(slot, {.tier = 0, .catData = {.id = cats[slot]}});
    LocalData::PlayerShipSetup = player;
    const auto& table = LoadOwnTable();
    Backend().SwapNextOpponentForContrTutor();

    // The swap replaces the last ship of the table, and the reference taken before it shows the
    // new one.
    EXPECT_EQ(table.back().ShipId, ItemId::kBoat);
    EXPECT_THAT(table.back().InstalledItemsIds, Each(ItemId::kSniper));
    EXPECT_THAT(table.back().ItemsDmg, Each(testing::Gt(0)));
    EXPECT_TRUE(table.back().IsValid());
    EXPECT_TRUE(LocalData::ContrTutorOpponentSwapped);

    // With a cat for every hull, any hull will do; and a ship with two slots gets no more.
    player.ShipActiveSlots[3] = true;
    // Slots 1 and 2 are the active ones of the ship handed in, so only they get a cat; the others
    // keep -1 as the id of an empty slot.
    const ShipSetupData opponent = MakeContrTutorOpponent({.ShipActiveSlots = {false, true, true, false}}, player);
    EXPECT_TRUE(opponent.IsValid());
    EXPECT_THAT(opponent.InstalledItemsIds, ElementsAre(-1, ItemId::kSniper, ItemId::kSniper, -1));
}

}  // namespace
}  // namespace game
