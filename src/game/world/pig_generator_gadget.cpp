/*
 * Turns an activation into spawn calls on the ally pig spawner, with the HP and damage that
 * SetWeaponStats took from the inventory item. SetPigSpawner has to come before the first
 * Activate, which calls straight through that pointer.
 */
#include "game/world/pig_generator_gadget.h"

#include "game/state/inventory_item.h"
#include "game/world/ally_pig_spawner.h"

namespace game {

ENGINE_COMPONENT(PigGeneratorGadget);

void PigGeneratorGadget::Describe(engine::Type<PigGeneratorGadget>& type) {
    type.Extends<Gadget>();
    type.Field("Heal", &PigGeneratorGadget::spawnsMedic);
    type.Field("AttackMK1", &PigGeneratorGadget::spawnsMk1);
    type.Field("AttackMK2", &PigGeneratorGadget::spawnsMk2);
}

void PigGeneratorGadget::SetWeaponStats(const InventoryItem& item, const InventoryItem& hullData) {
    Gadget::SetWeaponStats(item, hullData);
    PigHp = item.GetPigHp();
    PigDmg = item.GetPigDmg();
}

void PigGeneratorGadget::SetPigSpawner(AllyPigSpawner* spawner) { pigSpawner = spawner; }

void PigGeneratorGadget::Activate() {
    // The flags are tested one by one, so a template that sets two of them makes two spawn calls
    // per activation.
    if (spawnsMedic) pigSpawner->SpawnPigMedic(PigHp, PigDmg);
    if (spawnsMk1) pigSpawner->SpawnPigMK1(PigHp, PigDmg);
    if (spawnsMk2) pigSpawner->SpawnPigMK2(PigHp, PigDmg);
}

void PigGeneratorGadget::Die() {
    CountDeathForMission("Mission_Destroy_Generators");
    Gadget::Die();
}

}  // namespace game
