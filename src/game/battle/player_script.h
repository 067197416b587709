#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"
#include "game/battle/i_mortal.h"
#include "game/state/ids.h"

namespace engine {
class Animator;
class Label;
class LineRenderer;
class Sprite;
}  // namespace engine

namespace game {

class AllyPigSpawner;
class CatSlotScript;
class EscHandler;
class GameHUDScript;
class HealthScript;
class HullWeaknessTypeIcon;
class PlayerAutoAttackScript;
class RareItemDetailScript;
class ShieldScript;
struct ShipSetupData;

/// A ship: the player's own or the opponent's in a fight, or a still one in the harbor.
class PlayerScript : public engine::Component, public IMortal {
public:
    static void Describe(engine::Type<PlayerScript>& type);

    /// Inventory indexes of the items in the four slots, then of the hull.
    using InventoryIndexes = std::array<int, kShipSlotCount + 1>;
    static constexpr int kHullSlotIdx = kShipSlotCount;

    /// The pool that holds the record's hull.
    static std::string TemplateOf(const ShipSetupData& ship);

    // Building
    /// For battle, from the saved ship or, with `MPOpponent`, from the league's table.
    void SetUp();
    /// A league preview faces left and ignores `inventoryIdx`. `previewSelf` says that the record is the player's.
    void SetUpForHarbor(const ShipSetupData& shipData, const InventoryIndexes& inventoryIdx, bool leaguePreview,
                        bool previewSelf);
    /// Undoes either set-up. Call it before the ship goes back to its pool.
    void DespawnInstalledItems();

    // Slots
    void UpdateSlotInventoryIdx(int slotIdx, int newInventoryIdx);
    CatSlotScript& GetSlotByIndex(int idx) const;
    /// The `num`th slot that the hull has, from 1; failing that, the ship itself.
    engine::Object& GetActiveItemSlotTransform(int num) const;
    engine::Object& CapSlotTransform() const;
    engine::Object& HullSlotTransform() const;
    void SetIsSlotsHighlighted(bool highlighted);
    bool HaveItemInBottomSlots() const;
    void ShowWeaknessTip(float delay);
    void HideWeaknessTip(bool immediately);

    // The hull
    void Die() override;
    void BlinkOnTakeDamage() override;
    void HpChanged() override;
    void Stun() override {}
    void HealBackToMaxHp();
    /// Sinks the ship once its last weapon is gone.
    void OnItemDeath();

    // Combo and coins
    void OnEnemyKilling(int score, engine::Vec2 pos);
    void ComboMultiplier(engine::Vec2 pos, bool showComboWithDeley);
    void ResetCombo();
    int Combo() const { return combo; }
    void SpawnCoinsBurst(engine::Vec2 pos);
    void PiastrePickUp();
    engine::Vec2 GetEndPositionForPiastrePickup() const { return blackHoleForPiastres->Position(); }

    // Weapons. A modifier's time, in seconds, adds to what is left of it.
    void ActivateBreakThroughShots(float time);
    void ActivateStunShots(float time);
    void ActivateMultishot(float time);
    void DisableTouch(bool forBossAppear);
    /// Only `afterBossAppear` lifts a hold that was made for a boss.
    void EnableTouch(bool afterBossAppear);
    void EnableCannon();
    /// If the player has chosen automatic fire.
    void StartAutoAttack();
    void StopAutoAttack();
    void ToggleAutoAttack();

    // The course of a fight
    void SwimInCamera();
    /// Stops the scenery.
    void StopMovement();
    void StartPigFight();
    /// On the player's ship this also opens the versus screen.
    void SetOpponentPlayerScript(PlayerScript& opponent);
    PlayerScript* OpponentPlayerScript() const { return opponentPlayerScript; }
    void StartMPFight();
    void StartWinAnimation();
    void ShowLvlCompleteMenu();
    void ResetDeathBeforeDespawn();
    void Pause();
    void Unpause();
    /// Silences both ships when the player leaves.
    void StopFight();

    /// The captain's shot is being taught, and nobody else may fire.
    inline static bool weaponDisabledForTutor = false;

    int HullType = 0;
    /// Also true of a ship in the harbor.
    bool Dead = false;
    bool MPOpponent = false;
    /// The duel waits for the player's first shot or gadget.
    bool ShootToStart = false;
    /// x is added to the ship's place near the left edge; y is the height at which it sails.
    engine::Vec2 SpawnPoint;
    /// The ship's place and scale in its container outside battle, which every menu that moves it brings it back to.
    /// In the harbor a submarine lies surfaced and an airship hovers low, so this is not the height at which it sails.
    engine::Vec2 MooredPosition() const { return {0, mooredHeight}; }
    static constexpr float kMooredScale = 0.312f;

    engine::Ref<game::EscHandler> EscHandler;
    engine::Ref<GameHUDScript> GameHud;
    engine::Ref<engine::LineRenderer> SightLine;

    engine::Ref<engine::Animator> ShipAnimator;
    /// 0 and 1 stand on the hull; 2 and 3 hang below it.
    std::vector<engine::Ref<CatSlotScript>> CatSlots;
    engine::Ref<CatSlotScript> CapSlot, HullSlot;
    engine::Ref<HealthScript> hpScript;
    /// Null unless the hull has a shield.
    engine::Ref<ShieldScript> shieldScript;
    engine::Ref<PlayerAutoAttackScript> autoAttackScript;
    engine::Ref<AllyPigSpawner> pigSpawner;
    /// Where the other ship aims when it is to miss.
    engine::Ref<engine::Object> topPoint, bottomPoint, leftPoint, rightPoint;

private:
    static constexpr float kWeaknessTipDelay = 1.5f;  // seconds: until the ship has swum in

    /// What shows on the hull while its share of health is below a mark.
    struct DamageLook {
        static void Describe(engine::Type<DamageLook>& type);

        float below = 0;
        std::vector<std::string> animatorKeys;
        std::vector<engine::Ref<engine::Object>> enable, disable;
    };

    void OnFilled() override;
    void OnUpdate() override;
    void OnDisable() override { CancelAll(); }
    void OnTriggerEnter(engine::Collider& other) override;

    /// The weapon slots, then the captain's.
    std::vector<CatSlotScript*> Crew() const;
    void FitHull(const ShipSetupData& ship, bool facesLeft);
    void ArmCrew(const ShipSetupData& ship);
    void ArmShield(const ShipSetupData& ship);

    void AdjustDamageEffects();
    void CloseIlluminator();
    void PlayRandomExplosionForDeath();

    bool ShieldIsUp() const;

    bool ExtendModifier(float& timer, float time);
    void SetWeaponsEnabled(bool enabled);

    void BeginFighting();
    void OfferAutoFightTutorial();
    void WinDuel();
    void WinPigFight();
    void ShowInBattleReward();
    void SinkInDuel();
    void SinkAmongPigs();
    /// The player has moved up since the battle scene began.
    static bool ClimbedInRun();
    void OnDeathAnimationComplete();

    engine::Ref<engine::Collider> hullCollider;
    /// Turned about on a mirrored ship, so that its number reads the right way.
    engine::Ref<engine::Object> sail;
    /// The sail's coloured cloth, filled to the share of health left.
    engine::Ref<engine::Sprite> hpFlag;
    engine::Ref<engine::Label> hpText;
    std::vector<DamageLook> damageLooks;
    std::vector<engine::Ref<RareItemDetailScript>> rareDetails;
    engine::Ref<engine::Object> shieldStuffOnHull;
    engine::Ref<HullWeaknessTypeIcon> hullWeakTypeIcon;
    engine::Ref<engine::Object> blackHoleForPiastres;
    float mooredHeight = 0;

    int hullHp = 0;
    float currentHpPercent = 1;
    engine::Tween hpEasing;

    engine::Ref<PlayerScript> opponentPlayerScript;
    int combo = 0;
    float timerToStunEnd = 0, timerToBreakthroughEnd = 0, timerToMultishotEnd = 0;
    bool weaponDisabledForBoss = false;
    /// The fight is won: the ship ignores damage, death and the pause.
    bool nonGamplaySequence = false;
    bool isPause = false;
    float timescaleBeforePause = 1;
};

}  // namespace game
