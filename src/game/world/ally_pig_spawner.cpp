/*
 * Turns a request for a medic or an attacker into a pooled pig at a point beside the ship. Setup
 * has to come first, as it picks the side, the medics' lanes and the hull they heal. A spawn
 * method takes a point from GetPigSpawnPoint, and SpawnPig arms the pig there and lists it in
 * aliveAllyPigs. The list serves CanRush and KillAllSpawnedPigs until OnPigDead takes the pig off
 * it.
 */
#include "game/world/ally_pig_spawner.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/rewards/missions_controller_script.h"
#include "game/shell/pools_manager.h"
#include "game/state/constants.h"
#include "game/world/enemy_script.h"
#include "game/world/heal_weapon.h"
#include "game/world/health_script.h"

namespace game {
namespace {

using engine::Random;
using engine::Vec2;

constexpr float kSurface = -0.5f;
/// The surface is there twice, to be as likely as the depths.
constexpr std::array kAttackersSpawnLines{-2.6f, -1.5f, kSurface, kSurface, 0.6f, 1.6f, 2.6f};
constexpr float kMedicInset = 1, kAttackerLead = 2;
constexpr float kProbeRadius = 0.1f;
constexpr float kSpeed = 0.6f;
constexpr int kDynamicPigSpawnProbability = 25;  // the highest roll of 0-99 that gives one

// The exact comparison with the surface works because the lane is that very constant, not a
// computed value: -1.5 gives the diver, -0.5 the boat and 0.6 the flier.
std::string_view KindForLane(float y, std::string_view diver, std::string_view boat, std::string_view flier) {
    return y < kSurface ? diver : y > kSurface ? flier : boat;
}

int Scaled(int damage, float factor) { return engine::ToInt(static_cast<float>(damage) * factor); }

}  // namespace

ENGINE_COMPONENT(AllyPigSpawner);

void AllyPigSpawner::Setup(bool isMPOpponent, int hullType, HealthScript* hpScript) {
    isMPOpponentPigsSpawner = isMPOpponent;
    playerHealthScript = hpScript;
    spawnPositionsKnown = false;
    if (hullType == ItemType::kAirship) medicSpawnLines = {-2.6f, -1.5f, 2.6f};
    if (hullType == ItemType::kBoat) medicSpawnLines = {-2.6f, 2.6f};
    if (hullType == ItemType::kSubmarine) medicSpawnLines = {1.6f, 2.6f};
}

void AllyPigSpawner::SpawnPigMedic(int hp, int healSpeed) {
    if (EnemyScript* medic = SpawnPig("Doctor", hp, healSpeed, GetPigSpawnPoint(true)))
        medic->Owner().GetInChildren<HealWeapon>()->SetHealTarget(playerHealthScript);
}

void AllyPigSpawner::SpawnPigMK1(int hp, int dmg) {
    const Vec2 point = GetPigSpawnPoint(false);
    // Rolls 0 to 25 pass, which makes 26 in 100. The dynamic pig is put on whatever lane was
    // drawn, so its name does not depend on the point.
    const bool dynamic = Random().Range(0, 100) <= kDynamicPigSpawnProbability;
    SpawnPig(dynamic ? "Dynamic" : KindForLane(point.y, "Shark", "LittleShip", "Crow"), hp, dmg, point);
}

void AllyPigSpawner::SpawnPigMK2(int hp, int dmg) {
    const Vec2 point = GetPigSpawnPoint(false);
    SpawnPig(KindForLane(point.y, "SubMiner", "Rammer", "Bomber"), hp, dmg, point);
}

EnemyScript* AllyPigSpawner::SpawnPig(std::string_view name, int hp, int dmg, Vec2 spawnPoint) {
    auto* pig = PoolsManager::Spawn<EnemyScript>(name, spawnPoint);
    if (!pig) {
        engine::Log("Cant spawn ally pig: {}", name);
        return nullptr;
    }
    pig->PatternScript = {this, *this};
    pig->HP = hp;
    pig->Dmg = pig->IsBomberEnemy() ? Scaled(dmg, Constants::PigGeneratorPigsBombsDmgMult) : dmg;
    pig->CollideDmg = Scaled(dmg, Constants::PigGeneratorPigsCollideDmgMult);

    // The pig gives its modifier back when it dies.
    const bool rammer = name == "Rammer";
    pig->SetSpeed(rammer ? 0 : kSpeed);
    if (engine::Object* rush = rammer ? PoolsManager::Spawn("RushAfterAppear") : nullptr)
        rush->SetParent(&pig->Owner(), engine::Keep::LocalPose);

    pig->ResetEnemy(false, !isMPOpponentPigsSpawner);
    aliveAllyPigs.emplace_back(pig);
    if (!isMPOpponentPigsSpawner)
        MissionsControllerScript::IncrementMissionProgressIfActive("Mission_Activate_Generator", 1);
    return pig;
}

Vec2 AllyPigSpawner::GetPigSpawnPoint(bool medic) {
    // The exchange yields the old flag, so the view is measured for the first pig after Setup or
    // KillAllSpawnedPigs, and later pigs reuse the two columns.
    if (!std::exchange(spawnPositionsKnown, true)) UpdatePigSpawnPositions();
    const float x = medic ? medicSpawnXCoord : attackPigsSpawnXCoord;
    std::span<const float> lines = kAttackersSpawnLines;
    if (medic) lines = medicSpawnLines;
    const std::vector<float> free = CalculateFreeYSpaces(lines, x);
    // With every lane taken, the pig shares one rather than staying away.
    return {x, free.empty() ? Random().Pick(lines) : Random().Pick(free)};
}

void AllyPigSpawner::UpdatePigSpawnPositions() {
    const engine::Rect view = engine::Camera::Main()->View();
    // The two sides mirror each other: medics appear 1 inside their own side's edge of the view,
    // and attackers 2 ahead of the spawner, towards the other side.
    medicSpawnXCoord = isMPOpponentPigsSpawner ? view.max.x - kMedicInset : view.min.x + kMedicInset;
    attackPigsSpawnXCoord = Owner().Position().x + (isMPOpponentPigsSpawner ? -kAttackerLead : kAttackerLead);
}

// A lane that is listed twice is also kept twice, so the surface has 2 chances in 7 while all the
// attackers' lanes are free.
std::vector<float> AllyPigSpawner::CalculateFreeYSpaces(std::span<const float> spaces, float xCoord) const {
    const engine::Layer ownSide(isMPOpponentPigsSpawner ? "Enemy" : "Player");
    const auto isPig = [](const engine::Collider* found) { return found->Tag() == "Pig"; };
    std::vector<float> free;
    for (float y : spaces)
        if (std::ranges::none_of(engine::Physics::OverlapCircle({xCoord, y}, kProbeRadius, ownSide), isPig))
            free.push_back(y);
    return free;
}

void AllyPigSpawner::OnPigDead(EnemyScript& enemy) { std::erase(aliveAllyPigs, &enemy); }

void AllyPigSpawner::KillAllSpawnedPigs() {
    // The list is emptied before the loop: a death that reports to OnPigDead then erases from the
    // new list, not from the one being walked.
    for (EnemyScript* pig : std::exchange(aliveAllyPigs, {}))
        if (pig) pig->Die();
    spawnPositionsKnown = false;
}

}  // namespace game
