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

/// The win screen, which also keeps the counters of the fight. Showing it settles the whole reward in that one frame;
/// the stars, the climb and the reward screen that follow only present it.
class LevelCompleteMenu : public FightResultMenu {
public:
    static void Describe(engine::Type<LevelCompleteMenu>& type);

    void Show(bool goingBack) override;
    /// Moves the player up one place, with its prize, and starts the shot counters afresh for the next duel.
    void OnRegattaEnemyDefeated();
    /// Opens the reward screen for what is still to be shown. When nothing is, the exit button comes up.
    void ShowReward();

    /// The player's place when this battle scene began.
    inline static int SessionStartPlaceInLeague = 0;
    inline static int CurrentAdvantureNum = 0;

    // What the battle counts
    int CoinsSpawned = 0, CoinsPickup = 0;
    int ShotsCount = 0, HitsCount = 0;
    float TotalAimTime = 0;   // seconds
    float HpPercentLeft = 0;  // 0-1
    int ScoreEarned = 0;

private:
    void ShowScreenshot();
    void DespawnLvl();
    void ShowToMainMenuButton();
    void GoToMainMenu();
    void ShareRecord();
    engine::Routine ShareScreenshot();

    // level_complete_menu_league.cpp
    void SettleLeagueRun();
    engine::Routine ShowRegattaFightResult();

    // level_complete_menu_pigs.cpp
    void SettlePigFight();
    /// Each gives the number of new tokens.
    int SettlePigHunt();
    int SettleAdventure();
    void GrantPigFightLoot();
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
    bool doubleBlocked = false;
    bool haveFreeLootboxSlot = false;
    int thisCompleteTokens = 0;  // the stars of this win
    int starsShown = 0;
    std::array<bool, kMaxStars> advantureTokensJustEarned{};

    /// The file of the first share.
    std::optional<std::filesystem::path> screenshot;
    bool shareScreenshotMissionIncremented = false;
};

}  // namespace game
