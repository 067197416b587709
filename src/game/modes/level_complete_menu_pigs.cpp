// The win screen after a pig hunt or an adventure: stars, tokens and loot.

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "game/battle/gameplay_generator.h"
#include "game/modes/fight_reports.h"
#include "game/modes/level_complete_menu.h"
#include "game/modes/token_counter.h"
#include "game/online/analytics_events_handler.h"
#include "game/rewards/drop_preview_item.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/state/advanture_data.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "game/state/pig_hunt_data.h"

namespace game {
namespace {

using Analytics = AnalyticsEventsHandler;

constexpr int kTutorialLevel = 0;
constexpr float kLeastTutorialHp = 0.67f;
constexpr int kFirstWinRubies = 50;
constexpr float kExitButtonLift = 150;

/// How full the bar is when each star comes up. The first is always earned, and comes at the end if not before.
constexpr std::array kStarMarks{0.2f, kTwoStarHp, kThreeStarHp};
constexpr std::array kStarTriggers{"star_1_visible", "star_2_visible", "star_3_visible"};
// Seconds
constexpr float kFillDelay = 1.3f, kFillTime = 3;
constexpr float kFlightDelay = 0.5f, kRewardDelay = 1.5f;  // after the fill

bool InHunt() { return LocalData::FightMode == Fight::kPigHunt; }

/// Which of the three tokens a hunt's stars bring.
std::vector<int> TokenViewsOfHunt(int stars) {
    // Indexes into starsRect, as many as there are stars: 1 gives {1}, 2 gives {0, 2}, and any
    // other number gives all three.
    if (stars == 1) return {1};
    return stars == 2 ? std::vector{0, 2} : std::vector{0, 1, 2};
}

}  // namespace

void LevelCompleteMenu::SettlePigFight() {
    if (std::exchange(pigFightSettled, true)) return;
    PigHuntData::LoadLevelData(LocalData::AvatarLvl);
    // Looked up before any loot is granted, so a box that this win brings cannot change the
    // answer.
    haveFreeLootboxSlot = InventoryScript::lootboxesInventory.GetEmptySlotIdx() >= 0;

    // Only in adventure level 0 is a win below the three-star mark rated as if 0.67 of the health
    // were left.
    if (!InHunt() && CurrentAdvantureNum == kTutorialLevel && HpPercentLeft < kThreeStarHp)
        HpPercentLeft = kLeastTutorialHp;
    // The rating also gives the fill at which the bar will stop, so from here on HpPercentLeft is
    // the shown health and not the measured one.
    const HpRating rating = RateHp(HpPercentLeft);
    thisCompleteTokens = rating.stars;
    HpPercentLeft = rating.shownHp;

    // Kept from before the addition, because the counter on the screen starts there and the flying
    // tokens raise it. Without a free lootbox slot the new tokens are not added.
    tokensBeforeWin = LocalData::QuickFightTokens;
    const int newTokens = InHunt() ? SettlePigHunt() : SettleAdventure();
    if (haveFreeLootboxSlot) LocalData::QuickFightTokens += newTokens;
    GrantPigFightLoot();
    if (LocalData::CanSetFirstWinFlag) LocalData::FirstWinInLeague = true;
}

int LevelCompleteMenu::SettlePigHunt() {
    LocalData::UnfinishedQuickFight = false;
    LocalData::QuickFightPatterns = {};
    GrantStreakWin();
    return thisCompleteTokens;
}

int LevelCompleteMenu::SettleAdventure() {
    const int level = CurrentAdvantureNum;
    // Read before SetAdvantureTokens overwrites it. A negative value counts as the first win of
    // the level, which alone changes the hunt patterns and may unlock an enemy.
    const int best = LocalData::GetAdvantureTokens(level);
    adventureWin = RateAdventureWin(thisCompleteTokens, best, haveFreeLootboxSlot);
    if (best < 0) {
        ChangeHuntPatterns(AdvantureData::UnlockPatterns, AdvantureData::LockPatterns);
        if (!AdvantureData::UnlockEnemy.empty()) LocalData::JustUnlockedPig = AdvantureData::UnlockEnemy;
    }
    if (adventureWin.improved) LocalData::SetAdvantureTokens(level, adventureWin.kept);
    return adventureWin.newTokens;
}

void LevelCompleteMenu::GrantPigFightLoot() {
    if (const std::optional<Lootbox> box = GrantTokenLootbox()) earnedRewards.push_back({.box = *box});

    // What pays for a tutorial's step is not doubled.
    if (LocalData::RubyForBoxOpenTutorReceived.RaiseOnce()) {
        ChangeHuntPatterns(Constants::PatternsToUnlockAfterQuickFightTutor,
                           Constants::PatternsToLockAfterQuickFightTutor);
        LocalData::Rubies += kFirstWinRubies;
        earnedRewards.push_back({.rubies = kFirstWinRubies});
        doubleBlocked = true;
    }
    int tutorialCoins = 0;
    if (LocalData::ShouldDropCatsForTutor) {
        const TutorialCats gift = GrantTutorialCats();
        for (const InventoryItem& cat : gift.cats) earnedRewards.push_back({.cat = cat});
        // The gift's coins go through Purse as a fixed part, so the screen shows them in one sum
        // with the fight's coins.
        tutorialCoins = gift.coins;
        doubleBlocked = true;
    }

    const int pigs = GameplayGenerator::EnemiesInLvlCount;
    const bool hunt = InHunt();
    const float worth = hunt ? PigHuntData::PiastresAmount : AdvantureData::CoinsAmount;
    // worth, hunt and pigs are copied into the function, while CoinsSpawned and CoinsPickup are
    // read through this at each recount, so late coins still count. An adventure measures against
    // the larger of coins and pigs: 5 coins and 8 pigs give 8, 11 coins give 11. doubleBlocked
    // must be final by now, as its value is passed here.
    Purse.Open([=, this] { return FightCoins(worth, hunt ? pigs : std::max(CoinsSpawned, pigs), CoinsPickup); },
               tutorialCoins, !doubleBlocked);
}

void LevelCompleteMenu::ShowPigFight() {
    noSpaceForLootboxPrompt->SetActive(!haveFreeLootboxSlot);
    pigHuntTokensContainer->Reset(tokensBeforeWin, haveFreeLootboxSlot);
    InHunt() ? ShowPigHunt() : ShowAdventure();

    const int coins = Purse.Close();
    // Entered even when the sum is 0, so the first ShowReward after a hunt or an adventure opens
    // the reward screen and not the exit button.
    earnedRewards.push_back({.coins = coins});
    if (!doubleBlocked) DropPreviewItem::ReportDoubleReward(Currency::Coins, coins);

    MoveOkButton(kExitButtonLift);
    Start(FillHpBar());
}

void LevelCompleteMenu::ShowPigHunt() {
    mAnimator->SetInt("stars_count", thisCompleteTokens);
    for (const int view : TokenViewsOfHunt(thisCompleteTokens))
        pigHuntTokensContainer->AddEarnedTokenToQueue(*starsRect[view]);

    const int league = LocalData::AvatarLvl;
    Analytics::TrackProgressionComplete(fmt::format("QuickFight{}", league));
    Analytics::DesignEvent("Fights", "PigHunt", "PigHuntWin", league, true, true);
}

void LevelCompleteMenu::ShowAdventure() {
    const int level = CurrentAdvantureNum;
    // The tokens that this level still holds lie on their stars from the start.
    mAnimator->SetInt("stars_count", kMaxStars);
    for (const char* trigger : kStarTriggers) mAnimator->SetTrigger(trigger);
    for (int star = 0; star < adventureWin.banked; ++star) starsRect[star]->SetActive(false);

    if (adventureWin.improved) {
        // With 1 banked and 3 kept, stars 1 and 2 are queued and marked, and ShowNextStar sends
        // off one token as each of them comes up. The queue is filled in the order of the stars,
        // so the token that leaves belongs to the star that appears.
        for (int star = adventureWin.banked; star < adventureWin.kept; ++star) {
            pigHuntTokensContainer->AddEarnedTokenToQueue(*starsRect[star]);
            advantureTokensJustEarned[star] = true;
        }
        ReportControls("Adventure", level);
        ReportCoinCollect("Adventure", level, CoinsPickup);
    }

    Analytics::TrackProgressionComplete(fmt::format("Adventure{}", level));
    Analytics::DesignEvent("Adventure", "LevelPass", level, "TagNumber", thisCompleteTokens, true, true);
}

engine::Routine LevelCompleteMenu::FillHpBar() {
    co_await engine::RealSeconds(kFillDelay);
    SetAnimatorBool("combo_visible", true);
    Singletons::Get<SfxManager>()->SetCounterSoundPlaying(true);

    int lastShownHp = -1;
    // Runs on real time for 3 s. With 0.5 of the health left, the fill reaches 0.2 at progress
    // 0.4, that is after 1.2 s, and the first star comes up.
    for (float elapsed = 0;; elapsed += engine::Time::RealDelta()) {
        const float progress = elapsed / kFillTime;
        scorePercentFill->fill = engine::Lerp(0, HpPercentLeft, progress);
        if (starsShown < kMaxStars && scorePercentFill->fill >= kStarMarks[starsShown]) ShowNextStar();
        // The label is rebuilt only when the whole percent rises; starting from -1 makes the first
        // frame set it.
        if (const int percent = engine::ToInt(engine::Lerp(1, HpPercentLeft * 100, progress)); percent > lastShownHp) {
            lastShownHp = percent;
            comboLabel->SetText(fmt::format("{}{}%", engine::Localize("HpLeft"), percent));
        }
        if (progress >= 1) break;
        co_await engine::NextFrame();
    }

    while (starsShown < thisCompleteTokens) ShowNextStar();
    Singletons::Get<SfxManager>()->SetCounterSoundPlaying(false);
    // Both delays count from the end of the fill: a hunt's tokens fly at 0.5 s and the reward
    // opens at 1.5 s. An adventure returns early, as its tokens left with their stars.
    Call("ShowReward", kRewardDelay);
    if (!InHunt()) co_return;
    co_await engine::RealSeconds(kFlightDelay);
    pigHuntTokensContainer->TravelNextTokenToCounter(true);
}

void LevelCompleteMenu::ShowNextStar() {
    // The old count is the index of the new star, and the new count is what stars_lit gets.
    const int star = starsShown++;
    mAnimator->SetTrigger(kStarTriggers[star]);
    mAnimator->SetInt("stars_lit", starsShown);
    if (InHunt()) Singletons::Get<SfxManager>()->PlayStarAppearSound();
    if (advantureTokensJustEarned[star]) pigHuntTokensContainer->TravelNextTokenToCounter(false);
}

}  // namespace game
