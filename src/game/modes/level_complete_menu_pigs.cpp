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
#include "game/rewards/drop_preview_menu.h"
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
    if (stars == 1) return {1};
    return stars == 2 ? std::vector{0, 2} : std::vector{0, 1, 2};
}

}  // namespace

void LevelCompleteMenu::SettlePigFight() {
    PigHuntData::LoadLevelData(LocalData::AvatarLvl);
    haveFreeLootboxSlot = InventoryScript::lootboxesInventory.GetEmptySlotIdx() >= 0;
    noSpaceForLootboxPrompt->SetActive(!haveFreeLootboxSlot);

    if (!InHunt() && CurrentAdvantureNum == kTutorialLevel && HpPercentLeft < kThreeStarHp)
        HpPercentLeft = kLeastTutorialHp;
    const HpRating rating = RateHp(HpPercentLeft);
    thisCompleteTokens = rating.stars;
    HpPercentLeft = rating.shownHp;

    pigHuntTokensContainer->Reset(LocalData::QuickFightTokens, haveFreeLootboxSlot);
    const int newTokens = InHunt() ? SettlePigHunt() : SettleAdventure();
    if (haveFreeLootboxSlot) LocalData::QuickFightTokens += newTokens;
    GrantPigFightLoot();

    MoveOkButton(kExitButtonLift);
    Start(FillHpBar());
}

int LevelCompleteMenu::SettlePigHunt() {
    mAnimator->SetInt("stars_count", thisCompleteTokens);
    for (const int view : TokenViewsOfHunt(thisCompleteTokens))
        pigHuntTokensContainer->AddEarnedTokenToQueue(*starsRect[view]);

    LocalData::UnfinishedQuickFight = false;
    LocalData::QuickFightPatterns = {};
    GrantStreakWin();

    const int league = LocalData::AvatarLvl;
    Analytics::TrackProgressionComplete(fmt::format("QuickFight{}", league));
    Analytics::DesignEvent("Fights", "PigHunt", "PigHuntWin", league, true, true);
    return thisCompleteTokens;
}

int LevelCompleteMenu::SettleAdventure() {
    const int level = CurrentAdvantureNum;
    const int best = LocalData::GetAdvantureTokens(level);
    const int banked = std::clamp(best, 0, kMaxStars);

    // The tokens that this level still holds lie on their stars from the start.
    mAnimator->SetInt("stars_count", kMaxStars);
    for (const char* trigger : kStarTriggers) mAnimator->SetTrigger(trigger);
    for (int star = 0; star < banked; ++star) starsRect[star]->SetActive(false);

    if (best < 0) {
        ChangeHuntPatterns(AdvantureData::UnlockPatterns, AdvantureData::LockPatterns);
        if (!AdvantureData::UnlockEnemy.empty()) LocalData::JustUnlockedPig = AdvantureData::UnlockEnemy;
    }
    if (thisCompleteTokens > best) {
        // Stars whose tokens find no room are left to be won again. Those won before stay won, or their tokens would
        // be paid a second time.
        const int kept = haveFreeLootboxSlot ? thisCompleteTokens : banked;
        LocalData::SetAdvantureTokens(level, kept);
        for (int star = banked; star < kept; ++star) {
            pigHuntTokensContainer->AddEarnedTokenToQueue(*starsRect[star]);
            advantureTokensJustEarned[star] = true;
        }
        ReportControls("Adventure", level);
        ReportCoinCollect("Adventure", level, CoinsPickup);
    }

    Analytics::TrackProgressionComplete(fmt::format("Adventure{}", level));
    Analytics::DesignEvent("Adventure", "LevelPass", level, "TagNumber", thisCompleteTokens, true, true);
    return std::max(0, thisCompleteTokens - banked);
}

void LevelCompleteMenu::GrantPigFightLoot() {
    if (const std::optional<Lootbox> box = GrantTokenLootbox()) earnedRewards.push_back({.box = *box});

    const int pigs = GameplayGenerator::EnemiesInLvlCount;
    RewardEntry money;
    money.coins = InHunt() ? FightCoins(PigHuntData::PiastresAmount, pigs, CoinsPickup)
                           : FightCoins(AdvantureData::CoinsAmount, std::max(CoinsSpawned, pigs), CoinsPickup);

    // What pays for a tutorial's step is not doubled.
    if (LocalData::RubyForBoxOpenTutorReceived.RaiseOnce()) {
        ChangeHuntPatterns(Constants::PatternsToUnlockAfterQuickFightTutor,
                           Constants::PatternsToLockAfterQuickFightTutor);
        money.rubies = kFirstWinRubies;
        doubleBlocked = true;
    }
    if (LocalData::ShouldDropCatsForTutor) {
        const TutorialCats gift = GrantTutorialCats();
        for (const InventoryItem& cat : gift.cats) earnedRewards.push_back({.cat = cat});
        money.coins += gift.coins;
        doubleBlocked = true;
    }

    LocalData::Coins += money.coins;
    LocalData::Rubies += money.rubies;
    if (!doubleBlocked) DropPreviewMenu::GrantDoubling(money.coins, money.rubies);
    earnedRewards.push_back(money);
}

engine::Routine LevelCompleteMenu::FillHpBar() {
    co_await engine::RealSeconds(kFillDelay);
    SetAnimatorBool("combo_visible", true);
    Singletons::Get<SfxManager>()->SetCounterSoundPlaying(true);

    int lastShownHp = -1;
    for (float elapsed = 0;; elapsed += engine::Time::RealDelta()) {
        const float progress = elapsed / kFillTime;
        scorePercentFill->fill = engine::Lerp(0, HpPercentLeft, progress);
        if (starsShown < kMaxStars && scorePercentFill->fill >= kStarMarks[starsShown]) ShowNextStar();
        if (const int percent = engine::ToInt(engine::Lerp(1, HpPercentLeft * 100, progress)); percent > lastShownHp) {
            lastShownHp = percent;
            comboLabel->SetText(fmt::format("{}{}%", engine::Localize("HpLeft"), percent));
        }
        if (progress >= 1) break;
        co_await engine::NextFrame();
    }

    while (starsShown < thisCompleteTokens) ShowNextStar();
    Singletons::Get<SfxManager>()->SetCounterSoundPlaying(false);
    Call("ShowReward", kRewardDelay);
    if (!InHunt()) co_return;
    co_await engine::RealSeconds(kFlightDelay);
    pigHuntTokensContainer->TravelNextTokenToCounter(true);
}

void LevelCompleteMenu::ShowNextStar() {
    const int star = starsShown++;
    mAnimator->SetTrigger(kStarTriggers[star]);
    mAnimator->SetInt("stars_lit", starsShown);
    if (InHunt()) Singletons::Get<SfxManager>()->PlayStarAppearSound();
    if (advantureTokensJustEarned[star]) pigHuntTokensContainer->TravelNextTokenToCounter(false);
}

}  // namespace game
