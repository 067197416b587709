#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "game/shell/base_ui_menu.h"
#include "game/shop/ad_offer.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

struct PigCount;

/// The last screen before a pig hunt or an adventure level: the player's ship faces a collage of the pigs to come.
class QuickFightMenuScript : public BaseUIMenu {
public:
    static void Describe(engine::Type<QuickFightMenuScript>& type);

    /// Draws the next hunt unless one is saved. A draw is kept until it is won, so losing brings the same pigs again.
    static void GenerateNextQuickFightPatterns();

    void ShowPigHunt();
    void ShowAdvanture(int lvlNum);
    /// For whichever of the two it last showed.
    void Show(bool goingBack) override;
    void Hide() override;
    void BeforeDeactivateSelf() override;

    void Fight();
    void ChangeEnemiesForAds();

private:
    void ShowTexts();
    void ShowStreak();
    void ArrangeStage();
    void SetStageVisible(bool shown);

    void ShowSpawnPreview();
    void AddToCollage(const PigCount& pigs, engine::Object& slot);
    void DespawnEnemiesPreview();

    /// For an advertisement. The pigs are shown once it is over.
    static void DrawNewPigs();
    void RealAdsCloseHandler(bool finished);
    engine::Routine ChangeEnemiesSequence();
    void UpdateAdsButton();
    void UnlockButtons();

    engine::Ref<engine::Button> FightBtn, ChangePatternsForAdsBtn;
    engine::Ref<engine::Object> playerContainer;
    engine::Ref<engine::Animator> bgStuffAnimator, enemiesCollageAnimator, shipContainerAnimator, adsBtnContentAnimator;
    /// The layouts for one kind of pig, for two and so on. Their children are the slots.
    std::vector<engine::Ref<engine::Object>> enemyCollageContainers;
    engine::Ref<engine::Label> titleTxt, quickfightStreakCounter, streakToBoxLvlUpTooltip;
    engine::Ref<engine::Object> winStreakStuff;
    std::vector<engine::Ref<engine::Image>> quickFightTokens;
    engine::Picture tokenEmpty, tokenFull;

    bool isPigHunt = false;
    std::vector<engine::Ref<engine::Object>> previewEnemies, previewEnemiesCounters;
    engine::RoutineHandle changingEnemies;
    AdOffer adOffer{[] { DrawNewPigs(); }, [this](bool finished) { RealAdsCloseHandler(finished); },
                    [this] { UpdateAdsButton(); }};
};

}  // namespace game
