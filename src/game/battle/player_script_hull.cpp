// The hull's health and its looks, what runs into it, the combo and coins.

#include <limits>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "game/battle/base_weapon_script.h"
#include "game/battle/cat_slot_script.h"
#include "game/battle/gameplay_generator.h"
#include "game/battle/player_script.h"
#include "game/modes/level_complete_menu.h"
#include "game/shell/esc_handler.h"
#include "game/shell/pools_manager.h"
#include "game/shell/sfx_manager.h"
#include "game/shell/singletons.h"
#include "game/world/combo_lable_game_world.h"
#include "game/world/health_script.h"
#include "game/world/piastre_script.h"
#include "game/world/special_effects_helper.h"

namespace game {
namespace {

using engine::Vec2;

constexpr float kHpChangeTime = 0.2f;      // real seconds
constexpr float kPortholeOpenTime = 0.4f;  // seconds
constexpr float kScuttlingDamage = 10'000'000;
// A first kill shows no label, the second does, and the crew shouts at 5, 10, 15 and so on.
constexpr int kFirstShownCombo = 2, kCombosPerShout = 5;
constexpr float kComboTilt = 5;  // degrees either way
constexpr Vec2 kComboMargin{0.75f, 0.6f};

/// Many pigs die at the very edge of the view, where a label would be cut off.
Vec2 WellInView(Vec2 place) {
    const engine::Rect view = engine::Camera::Main()->View();
    // With a view from -8 to 8 across, a label at 7.9 moves to 7.25. The view must be at least 1.5
    // wide and 1.2 high, since std::clamp needs low to be no greater than high.
    const Vec2 low = view.min + kComboMargin, high = view.max - kComboMargin;
    return {std::clamp(place.x, low.x, high.x), std::clamp(place.y, low.y, high.y)};
}

}  // namespace

// Needs FitHull to have set hullHp and HullType. It sets text, looks and flag itself and at once,
// where HpChanged would ease the flag.
void PlayerScript::HealBackToMaxHp() {
    hpScript->hp = static_cast<float>(hullHp);
    hpScript->ResetHPObject(*this, HullType);
    hpText->SetText(std::to_string(hullHp));
    currentHpPercent = 1;
    AdjustDamageEffects();
    // A tween still running would go on writing the old share over the full flag.
    hpEasing.Kill();
    hpFlag->fill = 1;
}

// Once the fight is won or lost the display freezes, and currentHpPercent keeps the share from
// that moment.
void PlayerScript::HpChanged() {
    if (nonGamplaySequence || Dead) return;
    hpText->SetText(std::to_string(hpScript->CurrentHp()));
    currentHpPercent = hpScript->HpPercent();
    AdjustDamageEffects();

    hpEasing.Kill();
    // Starts from what the flag shows now, so hits in quick succession do not make it jump: if it
    // is at 0.85 on its way to 0.7 when health falls to 0.5, it eases from 0.85 to 0.5.
    hpEasing = engine::TweenField(*hpFlag, hpFlag->fill, currentHpPercent, kHpChangeTime)
                   .With(engine::Ease::Linear)
                   .RealTime();
}

void PlayerScript::AdjustDamageEffects() {
    for (const DamageLook& look : damageLooks) {
        const bool shown = currentHpPercent < look.below;
        for (const std::string& key : look.animatorKeys) ShipAnimator->SetBool(key, shown);
        for (engine::Object* element : look.enable) element->SetActive(shown);
        for (engine::Object* element : look.disable) element->SetActive(!shown);
    }
}

void PlayerScript::BlinkOnTakeDamage() { ShipAnimator->SetTrigger("damage_blink"); }

// Gadgets that cannot harm by themselves do not keep the ship in the fight: left with only a medic, it would heal
// whatever the other side could still do to it, for ever.
void PlayerScript::OnItemDeath() {
    // The captain is among those asked, so he alone can keep the ship in the fight.
    const auto fights = [](const CatSlotScript* slot) {
        return slot->Weapon && slot->Weapon->IsAlive() && slot->Weapon->FightsOnItsOwn();
    };
    if (Dead || std::ranges::any_of(Crew(), fights)) return;
    // Sinks the ship through its health script, with damage meant to exceed what a hull has left.
    hpScript->Damage(Owner().Position(), kScuttlingDamage, 0, WeaponId::kCrash, false, false);
}

bool PlayerScript::ShieldIsUp() const { return hpScript->isShieldActivated; }

void PlayerScript::OnTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.Tag();
    const Vec2 place = other.Owner().Position();
    // An opponent's unshielded hull throws a coin for tagged objects other than bomb detectors,
    // and not just for pigs.
    if (MPOpponent && !ShieldIsUp() && tag != "Untagged" && tag != "DropBombDetector") SpawnCoinsBurst(place);
    if (tag != "Pig") return;

    // Ramming a pig costs the combo, unless the shield takes the blow.
    if (!ShieldIsUp()) ResetCombo();
    if (auto* health = other.Owner().Get<HealthScript>()) {
        const int weapon = ShieldIsUp() ? WeaponId::kShieldRam : WeaponId::kCrash;
        // The largest float, so the pig's remaining health does not matter. A pig without a health
        // script is left alone.
        health->Damage(place, std::numeric_limits<float>::max(), 0, weapon, false, true);
    }
}

void PlayerScript::OnEnemyKilling(int score, Vec2 pos) {
    // Raises the combo before the score is worked out, so a kill counts in its own multiplier:
    // with a combo of 2 and a score of 100, it earns 300.
    ComboMultiplier(pos, true);
    EscHandler->lvlComplete->ScoreEarned += score * combo;
}

void PlayerScript::ComboMultiplier(Vec2 pos, bool showComboWithDeley) {
    if (++combo < kFirstShownCombo) return;
    const engine::Rotation tilt{engine::Random().Range(-kComboTilt, kComboTilt)};
    // The pool may give no label; the count and the shout go on without it.
    if (auto* label = PoolsManager::Spawn<ComboLableGameWorld>("ComboCanvas", WellInView(pos), tilt))
        label->ResetComboLabel(combo, showComboWithDeley);
    if (combo % kCombosPerShout == 0) Singletons::Get<SfxManager>()->PlayRandomShout();
}

void PlayerScript::ResetCombo() { combo = 0; }

void PlayerScript::SpawnCoinsBurst(Vec2 pos) {
    auto* coin = PoolsManager::Spawn<PiastreScript>("PiastreCoin", pos);
    if (!coin) return;
    coin->Owner().SetParent(SpecialEffectsHelper::groundContainer);
    coin->Reset(true);
    SpecialEffectsHelper::generator->AddCoin(*coin);
}

void PlayerScript::PiastrePickUp() {
    EscHandler->lvlComplete->PickUpCoin();
    ShipAnimator->SetBool("illuminator_open", true);
    // Drops the closing that an earlier coin had planned. Coins at 0 and 0.3 seconds keep the
    // porthole open until 0.7 and not 0.4.
    Cancel("CloseIlluminator");
    Call("CloseIlluminator", kPortholeOpenTime);
    Singletons::Get<SfxManager>()->PlayPiastrePickupSound();
}

void PlayerScript::CloseIlluminator() { ShipAnimator->SetBool("illuminator_open", false); }

void PlayerScript::PlayRandomExplosionForDeath() {
    // One time in four it stays quiet.
    constexpr std::array kSounds{&SfxManager::PlayCannonHitAudio, &SfxManager::PlayRocketHitAudio,
                                 &SfxManager::PlayHarpoonHitAudio};
    // Rolls 0 to 2 pick a sound, and 3, one past the end of the array, is the silent one.
    const size_t roll = engine::Random().Range(0, static_cast<int>(kSounds.size()) + 1);
    if (roll < kSounds.size()) (Singletons::Get<SfxManager>()->*kSounds[roll])();
}

}  // namespace game
