// How a ship is built from its record, and its slots.

#include "game/battle/player_script.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "game/battle/cat_slot_script.h"
#include "game/battle/gameplay_generator.h"
#include "game/battle/hull_weakness_type_icon.h"
#include "game/battle/player_auto_attack_script.h"
#include "game/battle/rare_item_detail_script.h"
#include "game/state/inventory_script.h"
#include "game/state/local_data.h"
#include "game/world/ally_pig_spawner.h"
#include "game/world/health_script.h"
#include "game/world/shield_script.h"

namespace game {
namespace {

// An index into CatSlots: HaveItemInBottomSlots scans from here to the end, which is slots 2 and 3
// of the four that OnFilled insists on.
constexpr size_t kFirstBottomSlot = 2;

// True if the hull has the slot and the record names an item for it. Ids start at 0, so an active
// slot with id 0 is filled and one with id -1 is empty. Both set-ups ask this before they call
// GetItemInSlot.
bool HasItemInSlot(const ShipSetupData& ship, int idx) {
    return ship.ShipActiveSlots[idx] && ship.InstalledItemsIds[idx] >= 0;
}

}  // namespace

ENGINE_COMPONENT(PlayerScript);

void PlayerScript::DamageLook::Describe(engine::Type<DamageLook>& type) {
    type.Field("below", &DamageLook::below);
    type.Field("animatorKeys", &DamageLook::animatorKeys);
    type.Field("enable", &DamageLook::enable);
    type.Field("disable", &DamageLook::disable);
}

// The strings are what the ship is bound by, so a renamed member needs its entry here looked at
// too. One already differs: "damageLook" fills damageLooks. The method names must match those
// passed to Call and Cancel, as with "ShowLvlCompleteMenu" after a win.
void PlayerScript::Describe(engine::Type<PlayerScript>& type) {
    type.Field("SpawnPoint", &PlayerScript::SpawnPoint);
    type.Field("mooredHeight", &PlayerScript::mooredHeight);
    type.Field("CatSlots", &PlayerScript::CatSlots);
    type.Field("CapSlot", &PlayerScript::CapSlot);
    type.Field("HullSlot", &PlayerScript::HullSlot);
    type.Field("hullCollider", &PlayerScript::hullCollider);
    type.Field("sail", &PlayerScript::sail);
    type.Field("hpFlag", &PlayerScript::hpFlag);
    type.Field("hpText", &PlayerScript::hpText);
    type.Field("damageLook", &PlayerScript::damageLooks);
    type.Field("rareDetails", &PlayerScript::rareDetails);
    type.Field("shieldStuffOnHull", &PlayerScript::shieldStuffOnHull);
    type.Field("hullWeakTypeIcon", &PlayerScript::hullWeakTypeIcon);
    type.Field("topPoint", &PlayerScript::topPoint);
    type.Field("bottomPoint", &PlayerScript::bottomPoint);
    type.Field("leftPoint", &PlayerScript::leftPoint);
    type.Field("rightPoint", &PlayerScript::rightPoint);
    type.Field("blackHoleForPiastres", &PlayerScript::blackHoleForPiastres);
    type.Method("CloseIlluminator", &PlayerScript::CloseIlluminator);
    type.Method("ShowInBattleReward", &PlayerScript::ShowInBattleReward);
    type.Method("ShowLvlCompleteMenu", &PlayerScript::ShowLvlCompleteMenu);
    type.Method("OnDeathAnimationComplete", &PlayerScript::OnDeathAnimationComplete);
    type.Method("PlayRandomExplosionForDeath", &PlayerScript::PlayRandomExplosionForDeath);
}

// Finds the parts that the rest of the class uses without a null test. The health script sits on
// the hull collider's object, not on the ship's own.
void PlayerScript::OnFilled() {
    ShipAnimator = Owner().Get<engine::Animator>();
    autoAttackScript = Owner().Get<PlayerAutoAttackScript>();
    pigSpawner = Owner().Get<AllyPigSpawner>();
    hpScript = hullCollider->Owner().Get<HealthScript>();
    // The loops over kShipSlotCount index CatSlots unchecked, so a template with another number of
    // slots has to be refused here.
    if (CatSlots.size() != kShipSlotCount) throw std::invalid_argument("a ship has four weapon slots");
}

// The record counts tiers from 0 and the pool names from 1: a hull named "Raft" at ShipTier 0
// comes from "Raft_t1".
std::string PlayerScript::TemplateOf(const ShipSetupData& ship) {
    return fmt::format("{}_t{}", ship.GetHull().GetName(), ship.ShipTier + 1);
}

// MPOpponent must be set beforehand, as it picks the record, the layer and the way the ship faces.
// FitHull has to run first of the building steps, because it fills in HullType and hullHp, which
// the healing and the pig spawner then read.
void PlayerScript::SetUp() {
    // The opponent's record is dereferenced untested, so the league's table must have one by now.
    // The record is held in a local for the whole set-up.
    const ShipSetupData ship = MPOpponent ? *GameplayGenerator::OpponentRecord() : LocalData::PlayerShipSetup.Get();
    // A ship that comes from the harbor still has Dead set, and one that won its last fight has
    // nonGamplaySequence set. With either left on, HpChanged, Die and Pause would return at once.
    Dead = nonGamplaySequence = weaponDisabledForBoss = false;
    timerToStunEnd = timerToBreakthroughEnd = timerToMultishotEnd = 0;

    FitHull(ship, MPOpponent);
    hullCollider->Owner().layer = engine::Layer(MPOpponent ? "Enemy" : "Player");
    HealBackToMaxHp();
    pigSpawner->Setup(MPOpponent, HullType, hpScript);
    ArmCrew(ship);
    ArmShield(ship);

    const bool duel = LocalData::FightMode == Fight::kLeague;
    autoAttackScript->Init(!duel);
    // A static flag, so it holds for both ships. It is worked out again from the saved tutorial
    // state at each set-up.
    weaponDisabledForTutor = !LocalData::CapShotTutorCompletEventSent;
    if (duel || weaponDisabledForTutor) {
        DisableTouch(false);
        // A beginner's captain cannot be hit.
        if (LocalData::AvatarLvl == 1 && !MPOpponent && CapSlot->Weapon)
            CapSlot->Weapon->HitCollider->SetEnabled(false);
    }
    // Comes after ArmCrew, because the tip asks whether the bottom slots hold items. Outside the
    // league the call does nothing.
    ShowWeaknessTip(kWeaknessTipDelay);
}

// The part of the building that battle and harbor share. Health is the hull's own plus the
// record's bonus, so 100 and 20 give a hullHp of 120. It is merely stored here: HealBackToMaxHp
// hands it to the health script, and the harbor just prints it.
void PlayerScript::FitHull(const ShipSetupData& ship, bool facesLeft) {
    const InventoryItem hull = ship.GetHull();
    HullType = hull.GetItemType();
    hullHp = hull.GetHP() + ship.GetHullBonusHp();
    for (int i = 0; i < kShipSlotCount; ++i) CatSlots[i]->Owner().SetActive(ship.ShipActiveSlots[i]);
    if (shieldStuffOnHull) shieldStuffOnHull->SetActive(ship.Shield);
    for (RareItemDetailScript* detail : rareDetails) detail->SetSprite(hull.IsRare());
    sail->SetLocalRotation({0, facesLeft});
}

// The captain comes from the inventory on both ships, not from the record. The rare flag goes to
// him and to the cats alike: it is true for the player's ship, and for an opponent it follows the
// record's Sub.
void PlayerScript::ArmCrew(const ShipSetupData& ship) {
    const InventoryItem hull = ship.GetHull();
    const bool rareCaptain = !MPOpponent || ship.Sub;
    CapSlot->SetupWeapon(*this, InventoryScript::GetCap(), hull, rareCaptain);
    for (int i = 0; i < kShipSlotCount; ++i)
        if (HasItemInSlot(ship, i)) CatSlots[i]->SetupWeapon(*this, ship.GetItemInSlot(i), hull, rareCaptain);
}

// Assigns shieldScript on every path, so a ship set up again cannot keep the shield of its last
// record. A shield needs the record's flag, the object on the hull and a ShieldScript beneath it;
// without one of them the pointer stays null.
void PlayerScript::ArmShield(const ShipSetupData& ship) {
    shieldScript = ship.Shield && shieldStuffOnHull ? shieldStuffOnHull->GetInChildren<ShieldScript>() : nullptr;
    if (!shieldScript) return;
    shieldScript->IsEnemy = MPOpponent;
    shieldScript->SetWeaponStats(ship.GetShield(), ship.GetHull());
    shieldScript->SetPlayer(*this);
    // The shield takes turns with the weapons in automatic fire.
    autoAttackScript->AddItem(*shieldScript);
}

void PlayerScript::SetUpForHarbor(const ShipSetupData& shipData, const InventoryIndexes& inventoryIdx,
                                  bool leaguePreview, bool previewSelf) {
    HullSlot->Owner().layer = engine::Layer("ShipWeapon");
    HullSlot->SetEnabled(true);
    ShipAnimator->SetBool("in_harbor", true);
    // Clears what an earlier set-up installed before the slots are filled again.
    DespawnInstalledItems();
    // Marks the ship as out of play: HpChanged, Die, OnItemDeath, Pause and StartWinAnimation all
    // return early on it.
    Dead = true;

    FitHull(shipData, leaguePreview);
    // Written directly, since HpChanged ignores a ship that is marked Dead.
    hpText->SetText(std::to_string(hullHp));

    const bool stranger = !previewSelf;
    const bool rareCaptain = previewSelf || shipData.Sub;
    // The hull's index is entry 4, behind entries 0 to 3 for the weapon slots. A preview leaves
    // the hull slot without an item.
    if (!leaguePreview)
        HullSlot->SetupHarborItem(shipData.GetHull(), stranger, false, inventoryIdx[kHullSlotIdx], false);
    // The captain has no entry in inventoryIdx, so he gets -1, as the cats do in a preview.
    CapSlot->SetupHarborItem(InventoryScript::GetCap(), stranger, rareCaptain, -1, leaguePreview);
    for (int i = 0; i < kShipSlotCount; ++i) {
        if (!HasItemInSlot(shipData, i)) continue;
        const int index = leaguePreview ? -1 : inventoryIdx[i];
        CatSlots[i]->SetupHarborItem(shipData.GetItemInSlot(i), stranger, rareCaptain, index, leaguePreview);
    }
}

// The automatic fire keeps references to the weapons, so it must forget them along with the items.
// The shield is part of the hull, and so just the pointer to it is dropped.
void PlayerScript::DespawnInstalledItems() {
    for (CatSlotScript* slot : Crew()) slot->DespawnInstalledItem();
    autoAttackScript->Reset();
    shieldScript = nullptr;
}

// Built anew at each call. The captain is last, at index 4, whereas 4 in InventoryIndexes means
// the hull, so the two orders must not be mixed. The hull's slot is left out.
std::vector<CatSlotScript*> PlayerScript::Crew() const {
    std::vector<CatSlotScript*> crew(CatSlots.begin(), CatSlots.end());
    crew.push_back(CapSlot);
    return crew;
}

void PlayerScript::UpdateSlotInventoryIdx(int slotIdx, int newInventoryIdx) {
    (slotIdx == kHullSlotIdx ? *HullSlot : GetSlotByIndex(slotIdx)).UpdateInventoryIdx(newInventoryIdx);
}

// An index outside 0 to 3 throws std::out_of_range; the captain and the hull have their own
// accessors.
CatSlotScript& PlayerScript::GetSlotByIndex(int idx) const { return *CatSlots.at(idx); }

// Slots that are not running do not use up the count. With slots 0 and 2 running, num 2 drops to 1
// at slot 0, skips slot 1 and reaches 0 at slot 2. A num of 3, or of 0, matches none and gives the
// ship.
engine::Object& PlayerScript::GetActiveItemSlotTransform(int num) const {
    for (const CatSlotScript* slot : CatSlots)
        if (slot->Running() && --num == 0) return slot->Owner();
    return Owner();
}

engine::Object& PlayerScript::CapSlotTransform() const { return CapSlot->Owner(); }

engine::Object& PlayerScript::HullSlotTransform() const { return HullSlot->Owner(); }

void PlayerScript::SetIsSlotsHighlighted(bool highlighted) {
    ShipAnimator->SetBool("slots_highlighted", highlighted);
    ShipAnimator->SetBool("transparent", highlighted);
    for (CatSlotScript* slot : Crew()) slot->SetInstalledItemTransparency(highlighted);
}

bool PlayerScript::HaveItemInBottomSlots() const {
    return std::any_of(CatSlots.begin() + kFirstBottomSlot, CatSlots.end(),
                       [](const CatSlotScript* slot) { return slot->HaveInstalledItem(); });
}

void PlayerScript::ShowWeaknessTip(float delay) {
    if (hullWeakTypeIcon && LocalData::FightMode == Fight::kLeague)
        hullWeakTypeIcon->Show(HullType, HaveItemInBottomSlots(), delay);
}

// Unlike showing, hiding does not ask for the league, so BeginFighting can call it in either mode.
void PlayerScript::HideWeaknessTip(bool immediately) {
    if (hullWeakTypeIcon) hullWeakTypeIcon->Hide(immediately);
}

}  // namespace game
