// Which pigs the fight brings, and their collage.

#include "engine/core/random.h"
#include "engine/text/label.h"
#include "game/modes/hunt_draw.h"
#include "game/modes/quick_fight_menu_enemy_counter.h"
#include "game/modes/quick_fight_menu_script.h"
#include "game/shell/pools_manager.h"
#include "game/state/advanture_data.h"
#include "game/state/constants.h"
#include "game/state/local_data.h"
#include "game/state/pig_hunt_data.h"
#include "game/world/enemy_script.h"

namespace game {
namespace {

constexpr float kPigScale = 0.312f, kCounterScale = 0.025f;
constexpr engine::Vec2 kCounterPlace{0, -0.6f};

/// Never from the same column twice in a row.
int RollPigTarget() {
    const auto& targets = ForLeague(Constants::PigCountByLeague, LocalData::AvatarLvl);
    int column;
    // Rolls again until the column differs from the saved one: with three columns and 1 saved, the
    // result is 0 or 2. A row needs at least two columns, since with one the loop could not end
    // once 0 is saved.
    do column = engine::Random().Range(0, static_cast<int>(targets.size()));
    while (column == LocalData::QuickFightPigCountIdx);
    LocalData::QuickFightPigCountIdx = column;
    return targets[column];
}

void Pin(engine::Object& object, engine::Object& slot, engine::Vec2 place, float scale) {
    // Parented first, so that the place and scale that follow are relative to the slot.
    object.SetParent(&slot, engine::Keep::LocalPose);
    object.SetLocalPosition(place);
    object.SetLocalScale(scale);
}

void DespawnEach(std::vector<engine::Ref<engine::Object>>& objects) {
    for (const auto& object : objects) PoolsManager::Despawn(*object);
    // Dropped at once, since the pool may hand these objects out again.
    objects.clear();
}

}  // namespace

void QuickFightMenuScript::GenerateNextQuickFightPatterns() {
    if (!LocalData::QuickFightPatterns->empty()) return;
    // Loaded before the draw below, which picks from the unlocked patterns.
    PigHuntData::LoadLevelData(LocalData::AvatarLvl);
    // Until the tutorial is complete the patterns are fixed, and no pig target is rolled.
    if (LocalData::QuickfightTutrComplete)
        LocalData::QuickFightPatterns = DrawPatterns(PigHuntData::UnlockedPatterns, RollPigTarget());
    else
        LocalData::QuickFightPatterns = std::vector<std::string>{"tutorial_pattern1", "tutorial_pattern2"};
}

void QuickFightMenuScript::ShowSpawnPreview() {
    const std::vector<PigCount> pigs =
        CountPigs(isPigHunt ? LocalData::QuickFightPatterns.Get() : AdvantureData::PatternsList);
    // Limited by the layouts at hand: five kinds with four layouts show the first four.
    const int kinds = static_cast<int>(std::min(pigs.size(), enemyCollageContainers.size()));

    // Clears the previous collage, as this runs again after an advertisement.
    DespawnEnemiesPreview();
    for (const auto& layout : enemyCollageContainers) layout->SetActive(false);
    if (kinds == 0) return;
    // Layouts are ordered by size, so three kinds use index 2. That layout needs at least three
    // children.
    engine::Object& layout = *enemyCollageContainers[kinds - 1];
    layout.SetActive(true);
    for (int i = 0; i < kinds; ++i) AddToCollage(pigs[i], layout.Child(i));
}

void QuickFightMenuScript::AddToCollage(const PigCount& pigs, engine::Object& slot) {
    if (auto* pig = PoolsManager::Spawn<EnemyScript>(pigs.kind)) {
        pig->ResetForPreview();
        // Switched off so that the pig stands as a picture and its script does not act.
        pig->SetEnabled(false);
        Pin(pig->Owner(), slot, {}, kPigScale);
        // Recorded for DespawnEnemiesPreview, which returns to the pool only what these lists
        // hold.
        previewEnemies.emplace_back(&pig->Owner());
    }
    if (auto* counter = PoolsManager::Spawn<QuickFightMenuEnemyCounter>(QuickFightMenuEnemyCounter::kTemplate)) {
        counter->Counter->SetText(std::to_string(pigs.count));
        Pin(counter->Owner(), slot, kCounterPlace, kCounterScale);
        previewEnemiesCounters.emplace_back(&counter->Owner());
    }
}

void QuickFightMenuScript::DespawnEnemiesPreview() {
    DespawnEach(previewEnemies);
    DespawnEach(previewEnemiesCounters);
}

}  // namespace game
