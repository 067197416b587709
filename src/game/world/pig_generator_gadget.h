/*
 * Declares a gadget whose template flags choose the allied pigs it spawns, and whose public stats
 * set their strength.
 */
#pragma once

#include "game/world/gadget.h"

namespace game {

class AllyPigSpawner;

/// Hatches pigs that fight for the ship.
class PigGeneratorGadget final : public Gadget {
public:
    static void Describe(engine::Type<PigGeneratorGadget>& type);

    void SetWeaponStats(const InventoryItem& item, const InventoryItem& hullData) override;
    void SetPigSpawner(AllyPigSpawner* spawner);
    void Die() override;
    // A generator with the medic flag alone answers false.
    bool FightsOnItsOwn() const override { return spawnsMk1 || spawnsMk2; }

    int PigHp = 0;
    int PigDmg = 0;

private:
    void Activate() override;

    bool spawnsMedic = false, spawnsMk1 = false, spawnsMk2 = false;
    engine::Ref<AllyPigSpawner> pigSpawner;
};

}  // namespace game
