#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "game/modes/fight_result_menu.h"
#include "game/modes/fight_rewards.h"

namespace engine {
class Image;
class Label;
class ScrollView;
}  // namespace engine

namespace game {

class TokenCounter;

/// The win screen, which also keeps the counters of the fight. The reward is kept in the frame of the win, which may
/// come seconds before the screen; the stars, the climb and the reward screen that follow only present it.
class LevelCompleteMenu : public FightResultMenu {
public:
    static void Describe(engine::Type<LevelCompleteMenu>& type);

    /// Settles a hunt's or an adventure's win first, unless the frame of the win did. A run of duels is settled duel by
    /// duel.
    void Show(bool goingBack) override;
    /// Keeps the whole reward of a won hunt or adventure level, once however often it is called.
    void SettlePigFight();
    /// Moves the player up one place, with its prize and the duel's coins, and starts the shot counters afresh for the
    /// next duel.
    void OnRegattaEnemyDefeated();
    /// Shows the last won duel's coins on the reward screen, and starts the coin counters afresh.
    void ShowDuelReward();
    /// Opens the reward screen for what is still to be shown. When nothing is, the exit button comes up.
    void ShowReward();
    /// Each counts a coin, and once the fight is decided credits at once what the coin changes.
    void SpawnCoin();
    void PickUpCoin();

    /// The player's place when this battle scene began.
    inline static int SessionStartPlaceInLeague = 0;
    inline static int CurrentAdvantureNum = 0;

    // What the battle counts
    int CoinsSpawned = 0, CoinsPickup = 0;
    int ShotsCount = 0, HitsCount = 0;
    float TotalAimTime = 0;   // seconds
    float HpPercentLeft = 0;  // 0-1
    int ScoreEarned = 0;
    /// What the picked-up coins bring from the moment a fight is decided until its screen shows them.
    FightPurse Purse;

private:
    void ShowScreenshot();
    void DespawnLvl();
    void ShowToMainMenuButton();
    void GoToMainMenu();
    void ShareRecord();
    engine::Routine ShareScreenshot();

    // level_complete_menu_league.cpp
    void SettleClimb();
    void ShowLeagueRun();
    engine::Routine ShowRegattaFightResult();

    // level_complete_menu_pigs.cpp
    /// Each gives the number of new tokens.
    int SettlePigHunt();
    int SettleAdventure();
    void GrantPigFightLoot();
    void ShowPigFight();
    void ShowPigHunt();
    void ShowAdventure();
    engine::Routine FillHpBar();
    void ShowNextStar();

    engine::Ref<engine::ScrollView> leagueTableScroll;
    engine::Ref<TokenCounter> pigHuntTokensContainer;
    /// The tokens on the three stars, which fly to the counter.
    std::vector<engine::Ref<engine::Object>> starsRect;
    engine::Ref<engine::Object> noSpaceForLootboxPrompt;
    engine::Ref<engine::Image> scorePercentFill, screenshotPreview;
    engine::Ref<engine::Label> comboLabel;

    std::vector<RewardEntry> earnedRewards;
    /// The last won duel's, while the reward screen has still to show them.
    std::vector<InventoryItem> duelCats;
    bool pigFightSettled = false;
    bool doubleBlocked = false;
    bool haveFreeLootboxSlot = false;
    int thisCompleteTokens = 0;  // the stars of this win
    int tokensBeforeWin = 0;
    AdventureWin adventureWin;
    int starsShown = 0;
    std::array<bool, kMaxStars> advantureTokensJustEarned{};

    /// The file of the first share.
    std::optional<std::filesystem::path> screenshot;
    bool shareScreenshotMissionIncremented = false;
};

}  // namespace game
