/*
 * Drives the tutorial overlay: its cut-outs, the pooled hand and the tooltips. `PointAt` ties the
 * first cut-out and the hand to a target, and `FollowTarget` then moves both in each late update.
 * Setting a round cut-out or the hand directly ends the following, so that the given position
 * holds. Tooltips are handled apart from the rest.
 */
#include "game/shell/tutorial_blackout.h"

#include "engine/animation/animator.h"
#include "engine/scene/rect_transform.h"
#include "engine/text/label.h"
#include "engine/ui/geometry.h"
#include "game/shell/pools_manager.h"
#include "game/world/return_particle_sys_to_pool.h"

namespace game {
namespace {

using engine::Object;
using engine::Vec2;

void Open(Object& cutout, Vec2 pos, Vec2 size) {
    cutout.SetActive(true);
    cutout.Frame()->SetSize(size);
    cutout.SetPosition(pos);
}

Vec2 Square(int side) { return Vec2{1, 1} * static_cast<float>(side); }

void SetHandVisible(const Object& hand, bool shown) {
    hand.GetInChildren<engine::Animator>()->SetBool("visible", shown);
}

}  // namespace

ENGINE_COMPONENT(TutorialBlackout);

void TutorialBlackout::Describe(engine::Type<TutorialBlackout>& type) {
    type.Extends<BaseUIMenu>();
    type.Field("cutoutRect", &TutorialBlackout::cutoutRect);
    type.Field("squareCutoutRect", &TutorialBlackout::squareCutoutRect);
    type.Field("tutorHandsContainer", &TutorialBlackout::tutorHandsContainer);
    type.Field("tutorTultips", &TutorialBlackout::tutorTultips);
    type.Field("hullFuseHintTxt", &TutorialBlackout::hullFuseHintTxt);
}

// The order matters: both setters clear `pointedAt`, so the target is stored after them. Their
// empty positions are placeholders that `FollowTarget` replaces before this returns.
void TutorialBlackout::PointAt(const Object& target, int cutoutSize, Vec2 handScale, Vec2 handOffset) {
    SetCutoutOverUiObj({}, cutoutSize);
    SetTutorialHand({}, handScale);
    pointedAt = &target;
    pointingOffset = handOffset;
    Show(false);
    FollowTarget();
}

void TutorialBlackout::FollowTarget() {
    if (!pointedAt) return;
    // A rectangle's own position may be one of its corners.
    const Vec2 middle = pointedAt->Frame() ? pointedAt->Frame()->Area().Center() : Vec2{};
    const Vec2 pos = engine::LocalToScreen(*pointedAt, middle);
    cutoutRect.front()->SetPosition(pos);
    // The hand may be missing if the pool gave none; the cut-out still follows. The offset is
    // added after the conversion because it is in the container's units, not in pixels.
    if (currentHand) currentHand->SetLocalPosition(tutorHandsContainer->ToLocal(pos) + pointingOffset);
}

void TutorialBlackout::Hide() {
    // When the overlay is not visible nothing is cleaned up, so a hand shown without it must be
    // removed with `HideCurrentHand`.
    if (!visible) return;
    BaseUIMenu::Hide();
    HideCurrentHand();
    pointedAt = nullptr;
    for (const auto& cutout : cutoutRect) cutout->SetActive(false);
    if (squareCutoutRect) squareCutoutRect->SetActive(false);
}

void TutorialBlackout::SetCutoutOverUiObj(Vec2 pos, int size) {
    pointedAt = nullptr;
    Open(*cutoutRect.at(0), pos, Square(size));
}

// Needs at least three entries in `cutoutRect`; `at` throws if there are fewer.
void TutorialBlackout::SetCutoutOverUiObj(Vec2 pos1, int size1, Vec2 pos2, int size2, Vec2 pos3, int size3) {
    SetCutoutOverUiObj(pos1, size1);
    Open(*cutoutRect.at(1), pos2, Square(size2));
    Open(*cutoutRect.at(2), pos3, Square(size3));
}

void TutorialBlackout::SetSquareCutoutOverUiObj(Vec2 pos, Vec2 size) { Open(*squareCutoutRect, pos, size); }

void TutorialBlackout::SetTutorialHand(Vec2 pos, Vec2 scale) {
    // The old hand goes back before a new one is requested, so there is never more than one.
    HideCurrentHand();
    pointedAt = nullptr;
    currentHand = PoolsManager::Spawn("PressTutorialHand");
    if (!currentHand) return engine::Log("cant spawn PressTutorialHand");
    // The parent comes first, since the position and scale set below are meant for the hand's
    // place inside the container.
    currentHand->SetParent(tutorHandsContainer.Get(), engine::Keep::LocalPose);
    currentHand->SetPosition(pos);
    currentHand->SetLocalScale(scale);
    SetHandVisible(*currentHand, true);
}

void TutorialBlackout::HideCurrentHand() {
    if (!currentHand) return;
    SetHandVisible(*currentHand, false);
    // The reference is dropped right after this, so later moves cannot touch a hand that has been
    // given back.
    currentHand->Get<ReturnParticleSysToPool>()->InitEffect();
    currentHand = nullptr;
}

void TutorialBlackout::ShowTultip(std::string_view tip) {
    // Runs before the search, so an unknown id leaves no tooltip at all.
    HideCurrentTultip();
    const auto found = std::ranges::find_if(tutorTultips, [&](const auto& menu) { return menu->menuId == tip; });
    if (found == tutorTultips.end()) return;
    currentTip = *found;
    currentTip->Show(false);
}

void TutorialBlackout::HideCurrentTultip() {
    if (currentTip) currentTip->Hide();
    currentTip = nullptr;
}

void TutorialBlackout::ShowHullFuseHint(bool dragPhase) {
    hullFuseHintTxt->SetKey(dragPhase ? "Dialog_HullUpgrade_7.2" : "tip_hull_fuse");
}

}  // namespace game
