// Hunts and adventure levels: the queue of patterns, and the boss at its end.

#include "engine/core/random.h"
#include "game/battle/base_weapon_script.h"
#include "game/battle/cat_slot_script.h"
#include "game/battle/gameplay_generator.h"
#include "game/battle/player_script.h"
#include "game/shell/pools_manager.h"
#include "game/shell/singletons.h"
#include "game/state/advanture_data.h"
#include "game/state/local_data.h"
#include "game/world/boss_script.h"
#include "game/world/enemy_script.h"
#include "game/world/game_hud_script.h"
#include "game/world/pig_pattern_script.h"
#include "game/world/special_effects_helper.h"

namespace game {
namespace {

constexpr int kCaptainShotTutorial = SpecialEffectsHelper::kCaptainShotTutorial;
constexpr int kAirBoss = 1, kRammerBoss = 2;

// Seconds
constexpr float kTutorialDelay = 0.5f;
constexpr float kDelayAfterFailedPattern = 1;
constexpr float kScreenshotDelayOnScreen = 1, kScreenshotDelayOffScreen = 3;

// Returns a copy, so the shuffle leaves the stored list in its own order.
std::vector<std::string> PatternNames() {
    std::vector<std::string> names =
        LocalData::FightMode == Fight::kAdventure ? AdvantureData::PatternsList : LocalData::QuickFightPatterns.Get();
    if (AdvantureData::RandOrder) engine::Random().Shuffle(names);
    return names;
}

// Every index but 1 and 2 gets the last template, 0 included. Negative ones mean no boss and are
// stopped in OnPatternDead.
const char* BossTemplate(int bossIdx) {
    return bossIdx == kAirBoss ? "AirPigBoss" : bossIdx == kRammerBoss ? "RammerBoss" : "MissleSubBoss";
}

}  // namespace

void GameplayGenerator::SpawnLevelPatterns() {
    PigPatternScript::IsInBossFight = false;
    if (LocalData::FightMode == Fight::kLeague) return;

    EnemiesInLvlCount = 0;
    if (!LocalData::CapShotTutorCompletEventSent)
        for (const char* name : {"tutorial_pattern1", "tutorial_pattern2"}) QueuePattern(name, tutorialPatterns);

    // The tutorial's patterns take the places of the first ones.
    const std::vector<std::string> names = PatternNames();
    // Starts at the number of tutorial patterns that were really queued. With two of them and five
    // names, names 2 to 4 follow and the level still has five patterns. If one tutorial pattern
    // couldn't be spawned, the loop starts at 1 and a normal one fills the gap.
    for (size_t i = tutorialPatterns.size(); i < names.size(); ++i) QueuePattern(names[i], availablePatterns);
}

void GameplayGenerator::QueuePattern(const std::string& name, PatternQueue& queue) {
    // Names come from the saved state too, and may be those of an older version.
    auto* pattern = PoolsManager::Item(name) ? PoolsManager::Spawn<PigPatternScript>(name) : nullptr;
    if (!pattern) return engine::Warn("can't spawn {}", name);
    // A pattern ends with its last pig, so one without pigs would never end.
    if (pattern->EnemiesInPattern.empty()) return PoolsManager::Despawn(pattern->Owner());

    pattern->Owner().SetParent(Owner().Parent());
    queue.emplace_back(pattern);
    // Counted only here, after both early returns, so a pattern that was dropped adds no pigs to
    // the total.
    EnemiesInLvlCount += static_cast<int>(pattern->EnemiesInPattern.size());
}

// The one place where the level moves forward. Tutorial patterns come first, then the normal ones,
// then an adventure's boss, and the win when nothing is left. The current pattern is cleared even
// if the fight is over, but a dead player or a level being taken down stops the chain there.
void GameplayGenerator::OnPatternDead() {
    CurrentPatternScript = nullptr;
    if (!Player || Player->Dead || lvlDespawned) return;

    if (!tutorialPatterns.empty())
        SpawnTutorialPattern();
    else if (!availablePatterns.empty())
        AddObject();
    else if (LocalData::FightMode == Fight::kAdventure && AdvantureData::BossIdx >= 0)
        GenerateBoss();
    else
        Player->StartWinAnimation();
}

void GameplayGenerator::AddObject() {
    // Read before TakeNextPattern, which removes this pattern from the queue.
    const bool onScreen = availablePatterns.front()->SpawnOnScreen;
    // The edge is that of the starting view at the place where the player's ship came in, wherever
    // the camera is now. The tutorial and the boss use the present view instead.
    TakeNextPattern(availablePatterns, cameraOrigXPos + origScreenWidthInPoints / 2, onScreen).Reset(false);
    if (!screenshotTexture) Call("TekeScreenshot", onScreen ? kScreenshotDelayOnScreen : kScreenshotDelayOffScreen);
}

void GameplayGenerator::SpawnTutorialPattern() {
    SpecialEffectsHelper::currentTutorial = kCaptainShotTutorial;
    TakeNextPattern(tutorialPatterns, CameraX() + screenWidthInPoints / 2, true).Reset(true);
}

// The queue must not be empty. With the right edge at 20 and a pattern 8 wide, an on-screen one
// goes to 16 and reaches just up to the edge, and an off-screen one goes to 24 and begins just
// beyond it.
PigPatternScript& GameplayGenerator::TakeNextPattern(PatternQueue& queue, float rightEdge, bool onScreen) {
    CurrentPatternScript = queue.front();
    queue.pop_front();
    const float halfWidth = CurrentPatternScript->PatternWidth / 2;
    CurrentPatternScript->Owner().SetPosition({onScreen ? rightEdge - halfWidth : rightEdge + halfWidth, 0});
    return *CurrentPatternScript;
}

void GameplayGenerator::OnEnemyPatternSpawned(bool tutor) {
    if (tutor) Call("ShowTutorial", kTutorialDelay);
}

// A pattern that failed counts as a finished one. After a second the level goes on to the next, so
// a single failure can't hold up the fight.
void GameplayGenerator::FailedToSpawnPattern() { Call("OnPatternDead", kDelayAfterFailedPattern); }

void GameplayGenerator::ShowTutorial() {
    // A player who has fired already needs no lesson, and nothing would end it.
    if (SpecialEffectsHelper::currentTutorial != kCaptainShotTutorial || !CurrentPatternScript) return;
    const BaseWeaponScript* captain = Player->CapSlot->Weapon;
    // Without a captain nobody could end the lesson, and the crew would be held for good.
    if (!captain) {
        SpecialEffectsHelper::currentTutorial = SpecialEffectsHelper::kNoTutorial;
        return CompleteTutorial();
    }
    // The lesson stops the clock until the captain fires, so a reload would never end.
    if (captain->IsReloading()) return Call("ShowTutorial", kTutorialDelay);
    Singletons::Get<SpecialEffectsHelper>()->ShowTutorial(kCaptainShotTutorial,
                                                          CurrentPatternScript->Owner().Position());
}

// The weapon flag is static and so shared by all ships, while touch is given back to the player's
// ship alone.
void GameplayGenerator::CompleteTutorial() {
    PlayerScript::weaponDisabledForTutor = false;
    Player->EnableTouch(false);
}

void GameplayGenerator::GenerateBoss() {
    CurrentBoss = PoolsManager::Spawn<BossScript>(BossTemplate(AdvantureData::BossIdx));
    // Without a boss nothing would be left to end the level, so a failed spawn counts as a win.
    if (!CurrentBoss) return Player->StartWinAnimation();
    if (AdvantureData::BossIdx == kAirBoss) Player->StopMovement();

    const engine::Vec2 place = CurrentBoss->SpawnPos;
    // The spawn place's x is a distance inwards from the view's right edge, and its y is a height
    // in the world. With the camera at 100, a width of 40 and an x of 5, the boss stands at 115.
    CurrentBoss->Owner().SetPosition({CameraX() + screenWidthInPoints / 2 - place.x, place.y});
    CurrentBoss->SetBalanceValues(AdvantureData::BossHp, AdvantureData::BossWeaponDmg, AdvantureData::BossRocketDmg);
    Player->GameHud->SetPigsProgressVisiblility(false);
    Player->DisableTouch(true);
    Player->StopAutoAttack();
    // Auto attack turns to CurrentBoss only while this is set and there is no current pattern,
    // which OnPatternDead has cleared by now.
    PigPatternScript::IsInBossFight = true;
}

}  // namespace game
