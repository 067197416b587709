/*
 * Carries one weapon through a fight: arming, shooting, reloading, stun, death and revival.
 * SetWeaponStats comes before SetPlayer, which wipes the state left from the last fight and ends
 * in Heal. A shot or a stun sets `reloadingTimer` through StartReload; OnUpdate runs it down and
 * calls EndReload, which starts the second of reappearing that automatic fire also waits for.
 * `init` means alive: Heal sets it, Die clears it, and Attack, Stun and the modifier setters check
 * it.
 */
#include "game/battle/base_weapon_script.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/battle/cat_dmg_type_icon.h"
#include "game/battle/modifiers_status_bar.h"
#include "game/battle/player_script.h"
#include "game/battle/rare_item_detail_script.h"
#include "game/modes/level_complete_menu.h"
#include "game/rewards/missions_controller_script.h"
#include "game/shell/esc_handler.h"
#include "game/shell/pools_manager.h"
#include "game/shell/sfx_manager.h"
#include "game/state/constants.h"
#include "game/state/inventory_script.h"
#include "game/world/health_script.h"
#include "game/world/stun_stars_script.h"

namespace game {

using namespace engine;

namespace {

constexpr float kReappearSeconds = 1;
/// How long the gun stays on its target after a shot.
constexpr float kFollowThroughSeconds = 0.1f;
constexpr Vec2 kStunStarsPlace{0, 0.85f};
constexpr float kStunStarsScale = 0.8f;

}  // namespace

void BaseWeaponScript::Describe(Type<BaseWeaponScript>& type) {
    type.Field("bulletTemplate", &BaseWeaponScript::bulletTemplate);
    type.Field("shotAudioIndex", &BaseWeaponScript::shotAudioIndex);
    type.Field("HitCollider", &BaseWeaponScript::HitCollider);
    type.Field("rareDetails", &BaseWeaponScript::rareDetails);
    type.Field("modifiersStatusBar", &BaseWeaponScript::modifiersStatusBar);
    type.Field("catDmgTypeIcon", &BaseWeaponScript::catDmgTypeIcon);
    type.Method("SetCanReturnFlag", &BaseWeaponScript::SetCanReturnFlag);
}

// Health sits on the hit collider's object, so HitCollider has to be filled in before this runs.
void BaseWeaponScript::OnCreate() {
    mAnimator = Owner().GetInParents<Animator>();
    hpScript = HitCollider->Owner().Get<HealthScript>();
}

void BaseWeaponScript::HandleRareIndicatorSprites(bool rare) {
    for (const auto& detail : rareDetails) detail->SetSprite(rare);
}

void BaseWeaponScript::SetWeaponStats(const InventoryItem& item, const InventoryItem& hullData) {
    CriticalChance = item.GetCritChance();
    ReloadTime = item.GetReload();
    ExposedWeaponType = hullData.GetItemType();
    itemId = item.catData.id;
    ShowDamageType();
}

void BaseWeaponScript::ShowDamageType() {
    if (catDmgTypeIcon) catDmgTypeIcon->Show(InventoryScript::catsData[itemId].type % ItemType::kFirstCat);
}

void BaseWeaponScript::SetPlayer(PlayerScript& player) {
    playerScript = &player;
    CancelAll();
    reloadingTimer = catAppearTimer = aimTimer = 0;
    // With `init` down, the Heal below takes its full path, which turns the hit collider on and
    // drops old modifiers. Left up from a won fight, it would let those modifiers carry over.
    init = controlled = false;
    canReturn = true;
    SetDisabled(false);

    HitCollider->Owner().layer = Layer(player.MPOpponent ? "Enemy" : "Player");
    hpScript->hp = static_cast<float>(Hp);
    Heal();
}

void BaseWeaponScript::OnFightStarted() {
    hpScript->ShowHpBar();
    if (catDmgTypeIcon) catDmgTypeIcon->Hide();
}

// Leaves `catAppearTimer` out, so this test passes while the cat is still reappearing; the
// automatic overload below adds that wait.
bool BaseWeaponScript::Attack() { return init && !IsReloading() && aimTimer <= 0; }

bool BaseWeaponScript::Attack(Vec2 /*targetPos*/, float aimTime, const BaseMoveScript* /*moveScript*/) {
    // The qualified call asks for readiness alone. A virtual one would run an override meant for
    // the player's hand, such as CannonScript's, which ends a tutorial. A finger already on the
    // gun also keeps automatic fire out.
    if (!BaseWeaponScript::Attack() || catAppearTimer > 0 || touchStarted) return false;
    controlled = false;
    aimTimer = aimTime;
    return true;
}

void BaseWeaponScript::MakeShot(Vec2 /*targetPos*/, float /*time*/) {
    // Stun does not clear `aimTimer`, so a shot aimed before it may come due during the reload and
    // is dropped here.
    if (IsReloading()) return;
    shotsFromRoundStillAlive = multishot;
    shotFromRoundHit = false;
    if (controlled) ++FightRecord().ShotsCount;
    Singletons::Get<SfxManager>()->PlayShipShotAudio(shotAudioIndex);
    StartReload(ReloadTime);
    mAnimator->SetTrigger("shoot");
    // Called by name, so it must match the one registered in Describe.
    Call("SetCanReturnFlag", kFollowThroughSeconds);
}

void BaseWeaponScript::ShotFromRoundDespawned() {
    --shotsFromRoundStillAlive;
    if (IsEnemy) return;
    if (shotsFromRoundStillAlive > 0 || shotFromRoundHit)
        ++FightRecord().HitsCount;
    else
        playerScript->ResetCombo();
}

void BaseWeaponScript::StartReload(float seconds) {
    reloadingTimer = seconds;
    reloadEndSet = false;
    mAnimator->SetBool("reload_start", true);
    mAnimator->SetBool("reload_end_breaked", false);
}

void BaseWeaponScript::OnUpdate() {
    if (catAppearTimer > 0) catAppearTimer -= Time::Delta();
    if (!IsReloading()) return;
    // The timer is lowered before the test, since the frame that takes it to zero is the last to
    // get past the return above. For a reload of 3 seconds, ours ends at 3 and the cat is back at
    // 4; an opponent's ends at 2 and is back at 3.
    reloadingTimer -= Time::Delta();
    // The opponent reappears during the last of its reload, so it is ready that much sooner than we are.
    if (!reloadEndSet && reloadingTimer <= (IsEnemy ? kReappearSeconds : 0)) EndReload();
}

void BaseWeaponScript::EndReload() {
    catAppearTimer = kReappearSeconds;
    reloadEndSet = true;
    mAnimator->SetTrigger("reload_end");
    mAnimator->SetBool("reload_start", false);
}

void BaseWeaponScript::Stun() {
    if (!init) return;
    StartReload(Constants::ItemsStunDuration);
    mAnimator->SetTrigger("stunned");

    auto* stars = PoolsManager::Spawn<StunStarsScript>("StunStars");
    if (!stars) return;
    stars->Owner().SetParent(&mAnimator->Owner(), Keep::LocalPose);
    stars->Owner().SetLocalPosition(kStunStarsPlace);
    stars->Owner().SetLocalScale(kStunStarsScale);
    // The stars get one second less than the stun: 3 for a stun of 4, which is when an opponent's
    // cat starts to reappear.
    stars->InitStunStars(Constants::ItemsStunDuration - kReappearSeconds);
}

void BaseWeaponScript::BlinkOnTakeDamage() { mAnimator->SetTrigger("damaged"); }

void BaseWeaponScript::StandDown() {
    // Below zero OnUpdate no longer reaches EndReload, so the animator's reload flags are settled
    // here.
    reloadingTimer = -1;
    mAnimator->SetBool("reload_end_breaked", true);
    mAnimator->SetBool("reload_start", false);
    HideModifiers();
}

void BaseWeaponScript::Die() {
    StandDown();
    init = false;
    aimTimer = catAppearTimer = -1;
    reloadEndSet = false;
    // Its hit collider stays: the wreck still catches shots, and so shelters the hull behind it.
    mAnimator->SetBool("dead", true);
    playerScript->OnItemDeath();
}

void BaseWeaponScript::Heal() {
    hpScript->ResetHPObject(*this, ExposedWeaponType);
    ResetDeathAnimation();
    // A living weapon gets health and keeps its modifiers; the rest is for one that was dead or is
    // newly armed.
    if (std::exchange(init, true)) return;
    HitCollider->SetEnabled(true);
    // The dead are not told when a modifier runs out.
    multishot = 1;
    isBreakThrough = isStun = false;
}

void BaseWeaponScript::PlayAppearAnimation() { mAnimator->SetTrigger("appear"); }

void BaseWeaponScript::ResetDeathAnimation() { mAnimator->SetBool("dead", false); }

void BaseWeaponScript::PlayWinAnimation() {
    StandDown();
    mAnimator->SetFloat("offset", Random().Value());
    mAnimator->SetBool("victory", true);
    hpScript->HideHpBar();
}

void BaseWeaponScript::ResetWinAnimation() {
    ShowDamageType();
    mAnimator->SetBool("victory", false);
    Heal();
}

void BaseWeaponScript::SetMultishot(int projectiles) {
    // Before the first SetPlayer there is no player, and the count is let through although `init`
    // is still down; CatSlotScript sets it to 1 at that point.
    if (!init && playerScript) return;
    multishot = projectiles;
    if (modifiersStatusBar) modifiersStatusBar->SetMultishotVisibility(multishot > 1);
}

void BaseWeaponScript::SetIsBreakThrough(bool value) {
    if (!init) return;
    isBreakThrough = value;
    if (modifiersStatusBar) modifiersStatusBar->SetPiercingVisibility(value);
}

void BaseWeaponScript::SetIsStun(bool value) {
    if (!init) return;
    isStun = value;
    if (modifiersStatusBar) modifiersStatusBar->SetStunVisibility(value);
}

void BaseWeaponScript::HideModifiers() {
    if (!modifiersStatusBar) return;
    modifiersStatusBar->SetMultishotVisibility(false);
    modifiersStatusBar->SetPiercingVisibility(false);
    modifiersStatusBar->SetStunVisibility(false);
}

LevelCompleteMenu& BaseWeaponScript::FightRecord() const { return *playerScript->EscHandler->lvlComplete; }

void BaseWeaponScript::StartDuelIfWaiting() {
    if (playerScript->ShootToStart) playerScript->StartMPFight();
}

void BaseWeaponScript::CountUseForMission(std::string_view mission) const {
    if (!IsEnemy) MissionsControllerScript::IncrementMissionProgressIfActive(mission, 1);
}

// Die clears `init`, so an override has to count before it calls the base Die.
void BaseWeaponScript::CountDeathForMission(std::string_view mission) const {
    // A sinking ship kills its whole crew again, those who fell earlier included.
    if (IsEnemy && init) MissionsControllerScript::IncrementMissionProgressIfActive(mission, 1);
}

}  // namespace game
