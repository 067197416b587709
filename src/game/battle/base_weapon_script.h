#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/battle/i_mortal.h"
#include "game/state/ids.h"

namespace engine {
class Animator;
}

namespace game {

class BaseMoveScript;
class CatDmgTypeIcon;
class HealthScript;
class LevelCompleteMenu;
class ModifiersStatusBar;
class PlayerScript;
class RareItemDetailScript;
struct InventoryItem;

/// What cats and gadgets share: stats, health, the reload cycle and the shot modifiers.
class BaseWeaponScript : public engine::Component, public IMortal {
public:
    static void Describe(engine::Type<BaseWeaponScript>& type);

    virtual void HandleInstallationInBottomSlot() {}
    void HandleRareIndicatorSprites(bool rare);
    virtual void SetWeaponStats(const InventoryItem& item, const InventoryItem& hullData);
    /// Arms the weapon for a fight, whatever it went through in the last one. `IsEnemy` and the stats come first.
    virtual void SetPlayer(PlayerScript& player);
    virtual void SwitchSettingsToVersus() {}
    void OnFightStarted();

    /// Use by the player's hand. False when the weapon is not ready.
    virtual bool Attack();
    /// Automatic use, after `aimTime` real seconds. `moveScript` is the target's, or null.
    virtual bool Attack(engine::Vec2 targetPos, float aimTime, const BaseMoveScript* moveScript);
    virtual void CancelTouch() {}
    /// Whether there was a reload to cut short.
    virtual bool BreakReloadingIfCat() { return false; }

    /// Each projectile of the last shot reports once, when it leaves play.
    void ShotFromRoundDespawned();
    void SetShotFromRoundHit(bool hit) { shotFromRoundHit = hit; }

    void Stun() override;
    void Die() override;
    void BlinkOnTakeDamage() override;
    void HpChanged() override {}
    /// Back to life, at full health.
    void Heal();

    void PlayAppearAnimation();
    void ResetDeathAnimation();
    void PlayWinAnimation();
    void ResetWinAnimation();

    bool IsAlive() const { return init; }
    /// Whether it can harm the other side by itself. Only such weapons keep a ship in the fight: belts and berserk work
    /// through the cats, and a medic only keeps the ship afloat.
    virtual bool FightsOnItsOwn() const { return false; }
    bool IsReloading() const { return reloadingTimer > 0; }
    /// A disabled weapon refuses touches, but can still be used automatically.
    bool Disabled() const { return disabled; }
    virtual void SetDisabled(bool value) { disabled = value; }

    /// The shot modifiers. A dead weapon keeps the ones it has.
    int Multishot() const { return multishot; }
    bool IsBreakThrough() const { return isBreakThrough; }
    bool IsStun() const { return isStun; }
    virtual void SetMultishot(int projectiles);
    virtual void SetIsBreakThrough(bool value);
    virtual void SetIsStun(bool value);

    int Damage = 0;
    /// Added against a target that is weak to this weapon.
    int ExtraDamage = 0;
    int Hp = 0;
    /// The weapon is hit as its hull is.
    int ExposedWeaponType = 0;
    float CriticalChance = 0;  // percent
    float ReloadTime = 0;      // seconds

    /// It belongs to the league opponent.
    bool IsEnemy = false;
    bool SetUpInBottomSlot = false;
    bool WillMissNextShot = false;
    int MissDirection = 0;  // 0 or 1
    /// The slot's touch area.
    engine::Ref<engine::Collider> TouchCollider;
    engine::Ref<engine::Collider> HitCollider;

protected:
    void OnCreate() override;
    void OnUpdate() override;

    /// Starts a volley and the reload. `time` is the seconds of flight to `targetPos`.
    virtual void MakeShot(engine::Vec2 targetPos, float time);
    virtual void EndReload();
    void SetCanReturnFlag() { canReturn = true; }
    /// Where the player's shots, hits and aiming time are counted.
    LevelCompleteMenu& FightRecord() const;
    /// A first action of the player starts a league duel that is waiting for one.
    void StartDuelIfWaiting();
    /// Counts only for the player's own weapons.
    void CountUseForMission(std::string_view mission) const;
    /// Counts only for an opponent's weapon that is still alive.
    void CountDeathForMission(std::string_view mission) const;

    engine::Template bulletTemplate;
    engine::Ref<HealthScript> hpScript;
    engine::Ref<CatDmgTypeIcon> catDmgTypeIcon;
    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<PlayerScript> playerScript;
    int itemId = ItemId::kNone;

    /// Seconds left. An automatic shot waits for all three.
    float reloadingTimer = 0, catAppearTimer = 0, aimTimer = 0;
    bool reloadEndSet = false;
    bool canReturn = true;
    /// The current shot comes from the player's touch.
    bool controlled = false;
    bool touchStarted = false;

    int multishot = 1;
    bool isBreakThrough = false, isStun = false;

private:
    void StartReload(float seconds);
    /// For death and victory, which both end whatever the weapon was doing.
    void StandDown();
    void HideModifiers();
    void ShowDamageType();

    int shotAudioIndex = -1;
    std::vector<engine::Ref<RareItemDetailScript>> rareDetails;
    engine::Ref<ModifiersStatusBar> modifiersStatusBar;

    bool init = false;
    bool disabled = false;
    bool shotFromRoundHit = false;
    int shotsFromRoundStillAlive = 0;
};

}  // namespace game
