#pragma once

#include "engine/render/camera.h"
#include "game/battle/base_weapon_script.h"
#include "game/battle/cat_slot_script.h"
#include "game/battle/gameplay_generator.h"
#include "game/battle/player_auto_attack_script.h"
#include "game/battle/player_script.h"
#include "game/game_test.h"
#include "game/modes/level_complete_menu.h"
#include "game/online/backend_communication_handler.h"
#include "game/rewards/missions_controller_script.h"
#include "game/shell/esc_handler.h"
#include "game/state/local_data.h"
#include "game/world/health_script.h"
#include "game/world/pig_pattern_script.h"
#include "game/world/player_shot_script.h"
#include "game/world/special_effects_helper.h"
#include "pilot/fights.h"

/// Stands still, and notes what is done to it.
class Dummy : public engine::Component, public game::IMortal {
public:
    static constexpr float kHp = 1000;

    game::HealthScript& Health() const { return *Owner().Get<game::HealthScript>(); }
    int Lost() const { return static_cast<int>(kHp) - Health().CurrentHp(); }

    void Stun() override { ++stuns; }
    void Die() override { ++deaths; }
    void BlinkOnTakeDamage() override { ++hits; }
    void HpChanged() override {}

    int stuns = 0, deaths = 0, hits = 0;
};

/// A real fight in which nobody fires unless the test says so.
class WeaponTest : public GameTest {
protected:
    /// Below any roll.
    static constexpr float kNeverCritical = -1;

    explicit WeaponTest(pilot::PilotSettings settings = {}) : GameTest(std::move(settings)) {
        Play("include veteran");
        game::LocalData::AutoFight = false;
        AddTemplates(
            R"(<template name="Dummy" tag="Pig" layer="Enemy"><Collider circle="0.25"/><HealthScript hp="1000"/></template>)");
    }

    /// A hunt on an empty sea.
    void Hunt(const pilot::Fitting& fitting) {
        pilot::FitShip(fitting);
        pilot::StartFight(pilot, game::Fight::kPigHunt);
        pilot.Wait(1.5f);
        Driver().CurrentPatternScript->DespawnSelf();
        pilot.Wait(2);
        Calm(Own());
    }

    /// A duel between two like ships that waits for the first shot.
    void Duel(const pilot::Fitting& fitting) {
        pilot::FitShip(fitting);
        pilot::StartFight(pilot, game::Fight::kLeague, 2);
        for (auto& rival : game::BackendCommunicationHandler::instance->LeagueHighscorePlayers())
            rival = game::LocalData::PlayerShipSetup.Get();
        ASSERT_TRUE(pilot.WaitUntil([] { return Own().ShootToStart; }));
        pilot.Wait(1);
        Calm(Own());
        Calm(Opponent());
    }

    static game::GameplayGenerator& Driver() { return *game::SpecialEffectsHelper::generator; }
    static game::PlayerScript& Own() { return *Driver().Player; }
    static game::PlayerScript& Opponent() { return *Driver().opponentPlayer; }
    static game::BaseWeaponScript& Captain() { return *Own().CapSlot->Weapon; }
    static game::BaseWeaponScript& Weapon(const game::PlayerScript& ship, int slot) {
        return *ship.CatSlots[slot]->Weapon;
    }
    static game::LevelCompleteMenu& Record() { return *Own().EscHandler->lvlComplete; }

    static Dummy& AddDummy(engine::Vec2 at, int exposure = game::Exposure::kWater) {
        engine::Object& object = *engine::Template("Dummy").Instantiate();
        object.SetPosition(at);
        Dummy& dummy = object.Add<Dummy>();
        dummy.Health().ResetHPObject(dummy, exposure);
        return dummy;
    }

    /// The pixel at which a player would touch the item in that slot.
    static engine::Vec2 PlaceOf(const game::CatSlotScript& slot) {
        return engine::Camera::Main()->WorldToScreen(slot.Owner().ToWorld({0, 0.35f}));
    }

    static std::vector<game::PlayerShotScript*> Shots() {
        return engine::Scenes::Get().NewestRoot().GetAllInChildren<game::PlayerShotScript>();
    }

    /// Waits for the weapon to be ready, and lets it aim by itself and fire.
    void FireAt(game::BaseWeaponScript& weapon, engine::Vec2 target) {
        ASSERT_TRUE(pilot.WaitUntil(
            [&, accepted = false]() mutable { return accepted = accepted || weapon.Attack(target, 0.25f, nullptr); }));
        ASSERT_TRUE(pilot.WaitUntil([&] { return weapon.IsReloading(); }));
    }

    /// Makes the mission active, and gives a way to read its progress.
    static std::function<int()> Watch(const std::string& key) {
        using Missions = game::MissionsControllerScript;
        std::vector<game::Mission> missions = Missions::GetActiveMissions();
        std::erase_if(missions, [&](const game::Mission& mission) { return mission.key == key; });
        missions.push_back({.key = key, .target = 100});
        game::LocalData::ActiveDailyMissions = missions;
        Missions::Forget();
        return [key] { return std::ranges::find(Missions::GetActiveMissions(), key, &game::Mission::key)->Progress; };
    }

private:
    static void Calm(const game::PlayerScript& ship) {
        ship.autoAttackScript->SetEnabled(false);
        for (auto* weapon : ship.Owner().GetAllInChildren<game::BaseWeaponScript>())
            weapon->CriticalChance = kNeverCritical;
    }
};
