#pragma once

#include "engine/render/camera.h"
#include "game/battle/battle_test.h"
#include "game/battle/player_auto_attack_script.h"
#include "game/online/backend_communication_handler.h"
#include "game/rewards/missions_controller_script.h"
#include "game/world/player_shot_script.h"

namespace game {

/// Stands still, and notes what is done to it.
class Dummy : public engine::Component, public IMortal {
public:
    static constexpr float kHp = 1000;

    HealthScript& Health() const { return *Owner().Get<HealthScript>(); }
    int Lost() const { return static_cast<int>(kHp) - Health().CurrentHp(); }

    void Stun() override { ++stuns; }
    void Die() override { ++deaths; }
    void BlinkOnTakeDamage() override { ++hits; }
    void HpChanged() override {}

    int stuns = 0, deaths = 0, hits = 0;
};

/// A real fight in which nobody fires unless the test says so.
class WeaponTest : public BattleTest {
protected:
    /// Below any roll.
    static constexpr float kNeverCritical = -1;

    explicit WeaponTest(pilot::PilotSettings settings = {}) : BattleTest(std::move(settings)) {
        LocalData::AutoFight = false;
        AddTemplates(
            R"(<template name="Dummy" tag="Pig" layer="Enemy"><Collider circle="0.25"/><HealthScript hp="1000"/></template>)");
    }

    /// A hunt on an empty sea.
    void Hunt(const pilot::Fitting& fitting) {
        pilot::FitShip(fitting);
        pilot::StartFight(pilot, Fight::kPigHunt);
        pilot.Wait(1.5f);
        Driver().CurrentPatternScript->DespawnSelf();
        pilot.Wait(2);
        Calm(Ship());
    }

    /// A duel between two like ships that waits for the first shot.
    void Duel(const pilot::Fitting& fitting) {
        pilot::FitShip(fitting);
        pilot::StartFight(pilot, Fight::kLeague, 2);
        pilot::MirrorRivals();
        Await([] { return Ship().ShootToStart; });
        pilot.Wait(1);
        Calm(Ship());
        Calm(Opponent());
    }

    static BaseWeaponScript& Captain() { return *Ship().CapSlot->Weapon; }
    static BaseWeaponScript& Weapon(const PlayerScript& ship, int slot) { return *ship.CatSlots[slot]->Weapon; }

    static Dummy& AddDummy(engine::Vec2 at, int exposure = Exposure::kWater) {
        engine::Object& object = *engine::Template("Dummy").Instantiate();
        object.SetPosition(at);
        Dummy& dummy = object.Add<Dummy>();
        dummy.Health().ResetHPObject(dummy, exposure);
        return dummy;
    }

    /// The pixel at which a player would touch the item in that slot.
    static engine::Vec2 PlaceOf(const CatSlotScript& slot) {
        return engine::Camera::Main()->WorldToScreen(slot.Owner().ToWorld({0, 0.35f}));
    }

    static std::vector<PlayerShotScript*> Shots() {
        return engine::Scenes::Get().NewestRoot().GetAllInChildren<PlayerShotScript>();
    }

    /// Waits for the weapon to be ready, and lets it aim by itself and fire.
    void FireAt(BaseWeaponScript& weapon, engine::Vec2 target) {
        ASSERT_TRUE(pilot.WaitUntil(
            [&, accepted = false]() mutable { return accepted = accepted || weapon.Attack(target, 0.25f, nullptr); }));
        ASSERT_TRUE(pilot.WaitUntil([&] { return weapon.IsReloading(); }));
    }

    /// Makes the mission active, and gives a way to read its progress.
    static std::function<int()> Watch(const std::string& key) {
        using Missions = MissionsControllerScript;
        std::vector<Mission> missions = Missions::GetActiveMissions();
        std::erase_if(missions, [&](const Mission& mission) { return mission.key == key; });
        missions.push_back({.key = key, .target = 100});
        LocalData::ActiveDailyMissions = missions;
        Missions::Forget();
        return [key] { return std::ranges::find(Missions::GetActiveMissions(), key, &Mission::key)->Progress; };
    }

private:
    static void Calm(const PlayerScript& ship) {
        ship.autoAttackScript->SetEnabled(false);
        for (auto* weapon : ship.Owner().GetAllInChildren<BaseWeaponScript>()) weapon->CriticalChance = kNeverCritical;
    }
};

}  // namespace game
