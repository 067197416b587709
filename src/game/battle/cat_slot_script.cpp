/*
 * Puts an item on a ship slot, for a fight or for the shipyard, and hands it back to its pool.
 * SetupWeapon and SetupHarborItem both spawn through SpawnInstalledItem, which sets `itemObj` and
 * `Weapon`; DespawnInstalledItem takes them back through ReleaseItem. `harborItemInstalled` tells
 * the two uses apart, and a league preview counts as not installed.
 */
#include "game/battle/cat_slot_script.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "game/battle/player_auto_attack_script.h"
#include "game/battle/player_script.h"
#include "game/harbor/customization_handler.h"
#include "game/shell/pools_manager.h"
#include "game/state/local_data.h"
#include "game/world/health_bar_script.h"
#include "game/world/pig_generator_gadget.h"

namespace game {
namespace {

using engine::Object;

constexpr engine::Vec2 kOutOfSight{1000, -1000};
constexpr float kHarborColliderShare = 0.7f;
constexpr float kSelectedScale = 1.2f;
constexpr float kSelectionTime = 0.1f, kHarborDespawnDelay = 0.11f;  // seconds

// An item named `Gunner` at tier 0 gives `Gunner_t1`. The captain has no tiers here: an opponent's
// rare one gets the rare look outright, our own needs `CapVipSkin` too.
std::string TemplateOf(const InventoryItem& item, bool opponent, bool rareCaptain) {
    if (item.GetId() != ItemId::kCaptain) return fmt::format("{}_t{}", item.GetName(), item.tier + 1);
    return rareCaptain && (opponent || LocalData::CapVipSkin) ? "cap_rare" : "cap";
}

}  // namespace

ENGINE_COMPONENT(CatSlotScript);

void CatSlotScript::Describe(engine::Type<CatSlotScript>& type) {
    type.Field("CapSlot", &CatSlotScript::CapSlot);
    type.Field("idxInShip", &CatSlotScript::idxInShip);
    type.Field("touchMask", &CatSlotScript::touchMask);
    type.Field("customizationHandler", &CatSlotScript::customizationHandler);
    type.Field("selectShineSprite", &CatSlotScript::selectShineSprite);
}

void CatSlotScript::OnFilled() {
    mCollider = Owner().Get<engine::Collider>();
    restScale = Owner().LocalScale();
}

// Overwrites `itemObj`, so an earlier item has to go through DespawnInstalledItem first or the
// slot loses track of it. A failed spawn leaves `Weapon` alone, and SetupWeapon's check relies on
// it being null already.
void CatSlotScript::SpawnInstalledItem(const InventoryItem& itemData, bool MPOpponent, bool rareCaptain) {
    const std::string name = TemplateOf(itemData, MPOpponent, rareCaptain);
    itemObj = PoolsManager::Spawn(name);
    if (!itemObj) return engine::Warn("can't spawn {}", name);

    itemObj->SetParent(&Owner(), engine::Keep::LocalPose);
    itemObj->SetLocalScale(1);
    // The pooled name is kept for ReleaseItem, which puts it back before the object leaves.
    installedItemTemplateName = std::exchange(itemObj->name, itemData.GetName());
    Weapon = itemObj->GetInChildren<BaseWeaponScript>();
    Weapon->HandleInstallationInBottomSlot();
    Weapon->HandleRareIndicatorSprites(itemData.IsRare());
}

void CatSlotScript::SetupWeapon(PlayerScript& player, const InventoryItem& itemData, const InventoryItem& hullData,
                                bool rareCaptain) {
    harborItemInstalled = false;
    SpawnInstalledItem(itemData, player.MPOpponent, rareCaptain);
    if (!Weapon) return;

    Weapon->IsEnemy = player.MPOpponent;
    Weapon->SetWeaponStats(itemData, hullData);
    Weapon->TouchCollider = mCollider;
    Weapon->SetMultishot(1);
    // The cast is to a reference, so a pig generator item whose weapon is of another class throws
    // std::bad_cast.
    if (itemData.IsPigGenerator()) dynamic_cast<PigGeneratorGadget&>(*Weapon).SetPigSpawner(player.pigSpawner);
    Weapon->SetPlayer(player);
    player.autoAttackScript->AddItem(*Weapon);
    if (CapSlot) mCollider->SetEnabled(true);
}

void CatSlotScript::SetupHarborItem(const InventoryItem& itemData, bool MPOpponent, bool rareCaptain,
                                    int indexInInventory, bool forLeaguePreview) {
    ClearHarborInstalledItem();
    inventoryIdx = indexInInventory;
    harborItemInstalled = !forLeaguePreview;
    hullSlot = itemData.IsHull();
    backButtonClicked = false;
    if (hullSlot) return;

    SpawnInstalledItem(itemData, MPOpponent, rareCaptain);
    if (!itemObj) return;
    if (const auto* bar = itemObj->GetInChildren<HealthBarScript>()) bar->Owner().SetActive(false);
    if (!forLeaguePreview) installedItemAnimator = itemObj->Get<engine::Animator>();
}

void CatSlotScript::ClearHarborInstalledItem() {
    installedItemAnimator = nullptr;
    // Shrinks once in the slot's life. Without the flag each setup would shrink it again: 0.7,
    // then 0.49, then 0.343 of the size.
    if (std::exchange(colliderShrinked, true)) return;
    mCollider->SetShape(mCollider->LocalShape().Mapped({{kHarborColliderShare, 0}, {0, kHarborColliderShare}, {}}));
}

void CatSlotScript::DespawnInstalledItem() {
    // Must come before ReleaseItem, which forgets the animator; later the item would go back to
    // its pool still transparent.
    if (harborItemInstalled && !hullSlot) {
        SetItemSelection(false);
        SetInstalledItemTransparency(false);
    }
    // ReleaseItem runs before the delay starts, so the slot is free for another item while the old
    // one waits.
    if (itemObj && harborItemInstalled)
        PoolsManager::DespawnWithDelay(ReleaseItem(), kHarborDespawnDelay);
    else if (itemObj)
        PoolsManager::Despawn(ReleaseItem());
    harborItemInstalled = false;
}

/// The slot forgets it, since its pool may hand it to another slot at once.
Object& CatSlotScript::ReleaseItem() {
    Object& item = *std::exchange(itemObj, nullptr);
    Weapon = nullptr;
    installedItemAnimator = nullptr;
    item.name = installedItemTemplateName;
    item.SetParent(nullptr, engine::Keep::LocalPose);
    item.SetPosition(kOutOfSight);
    return item;
}

void CatSlotScript::SetItemSelection(bool selected) {
    const auto play = [](engine::Tween tween) { tween.With(engine::Ease::InOutQuad).RealTime(); };
    if (selectShineSprite) play(TweenAlpha(*selectShineSprite, selected ? 1 : 0, kSelectionTime));
    // Scaled from `restScale`, not the present scale, so repeated selections do not add up: a rest
    // of 0.5 gives 0.6 each time.
    play(TweenScale(Owner(), restScale * (selected ? kSelectedScale : 1), kSelectionTime));
}

void CatSlotScript::SetInstalledItemTransparency(bool transparent) {
    if (installedItemAnimator) installedItemAnimator->SetBool("transparent", transparent);
}

void CatSlotScript::SetIsWeaponEnabled(bool enabled) {
    if (!Weapon) return;
    // Comes first, whether the weapon is being enabled or disabled, so that a touch begun earlier
    // does not outlive the change.
    Weapon->CancelTouch();
    Weapon->SetDisabled(!enabled);
}

void CatSlotScript::SwitchWeaponSettingsForVs() {
    if (Weapon) Weapon->SwitchSettingsToVersus();
}

void CatSlotScript::SetBreakthrough(bool on) {
    if (Weapon) Weapon->SetIsBreakThrough(on);
}

void CatSlotScript::SetStun(bool on) {
    if (Weapon) Weapon->SetIsStun(on);
}

void CatSlotScript::SetMultishot(int shots) {
    if (Weapon) Weapon->SetMultishot(shots);
}

void CatSlotScript::PlayAppear() {
    if (Weapon) Weapon->PlayAppearAnimation();
}

void CatSlotScript::PlayDeath() {
    if (Weapon) Weapon->Die();
}

// Clears the animator's flag alone; a dead weapon stays dead until Heal.
void CatSlotScript::PlayUndead() {
    if (Weapon) Weapon->ResetDeathAnimation();
}

void CatSlotScript::PlayWin() {
    if (Weapon) Weapon->PlayWinAnimation();
}

// Also brings the weapon back to full health, through ResetWinAnimation.
void CatSlotScript::StopWin() {
    if (Weapon) Weapon->ResetWinAnimation();
}

void CatSlotScript::OnFightStarted() {
    if (Weapon) Weapon->OnFightStarted();
}

}  // namespace game
