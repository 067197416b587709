#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "game/shell/base_ui_menu.h"

namespace engine {
class Image;
class Label;
class ScrollView;
}  // namespace engine

namespace game {

class AdvantureLvlCircle;
class ItemPicture;

/// The sea chart of the adventure levels, which open one after the other, and the way into the pig hunt.
class AdvantureMapScript : public BaseUIMenu {
public:
    static void Describe(engine::Type<AdvantureMapScript>& type);

    void Init() override;
    void Show(bool goingBack) override;
    void Hide() override;

    void StartAdvanture(int num);

private:
    void FitChartToScreen();
    void ShowCircles(bool centreNext);
    void ShowPigHuntEntry();
    void ShowAdvantureStartTutor();
    void ShowNewEnemyUnlock();

    std::vector<engine::Ref<AdvantureLvlCircle>> advantureButtons;
    engine::Ref<engine::ScrollView> scroll;
    /// The strip that scrolls, and the chart on it.
    engine::Ref<engine::Object> scrollContent, setNativeSize;
    engine::Ref<ItemPicture> ship;
    engine::Ref<engine::Object> shipMarker, newLvlSoon;

    engine::Ref<engine::Button> pigHuntBtn;
    engine::Ref<engine::Object> pigHuntStreakStuff, pigHuntLockedStuff;
    engine::Ref<engine::Label> quickfightStreakCounter;
    std::vector<engine::Ref<engine::Image>> quickFightTokens;
    engine::Picture tokenEmpty, tokenFull;

    /// No fight may start before the new pig has been presented.
    bool pigUnlockShowPending = false;
    /// The only level that may be started during the tutorial.
    int selectTutorNum = 0;
};

}  // namespace game
